#pragma once
// The window tests' building: the enclosure fixture's floor "P1" and space "S1", project
// libraries of opening types, glazing and frames made of stand-in items, an error list of their
// own, and a wall whose outline the test gives point by point.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "envelope/librerias_ventana.h"
#include "envelope/lineas_bdl.h"
#include "envelope/tests/muros_prueba.h"
#include "envelope/ventana.h"

// A catalogue item that answers the properties it was given; it keeps what is set on it, and
// writes its width and conductance as a used frame does.
class ItemDePrueba : public ObjetoBase {
  public:
    explicit ItemDePrueba(std::string nombre, std::string completo = "")
        : ObjetoBase(std::move(nombre)) {
        if (!completo.empty()) {
            NombreCompleto = std::move(completo);
        }
    }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (const auto t = textos.find(std::string(nombre)); t != textos.end()) {
            valor = t->second;
        }
    }
    void ObtenerReal(std::string_view nombre, float& valor) const override {
        if (const auto r = reales.find(std::string(nombre)); r != reales.end()) {
            valor = r->second;
        }
    }
    void ObtenerLogico(std::string_view nombre, bool& valor) const override {
        if (const auto l = logicos.find(std::string(nombre)); l != logicos.end()) {
            valor = l->second;
        }
    }
    void PonerReal(std::string_view nombre, float valor) override {
        reales[std::string(nombre)] = valor;
    }
    void PonerLogico(std::string_view nombre, bool valor) override {
        logicos[std::string(nombre)] = valor;
    }
    void EscribirBDLCalculo(std::ostream& salida) override {
        LineaReal(salida, "FRAME-WIDTH", reales["frameWidth"]);
        LineaReal(salida, "FRAME-CONDUCT", reales["frameConduct"]);
    }

    std::map<std::string, std::string> textos;
    std::map<std::string, float> reales;
    std::map<std::string, bool> logicos;
};

// An enclosure whose outline is exactly the given points.
class MuroDePrueba : public Muro {
  public:
    explicit MuroDePrueba(std::string nombre) : Muro(std::move(nombre)) { tipo = 3; }
    void Puntos(const std::vector<Point3>& puntos) {
        coordenadas.CopiarDe(static_cast<int>(puntos.size()));
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            coordenadas.PonerPunto(static_cast<int>(i), puntos[i].x, puntos[i].y, puntos[i].z);
        }
    }
    // In double precision, as the model places a wall in site coordinates.
    void Puntos(const std::vector<Vec3d>& puntos) {
        coordenadas.CopiarDe(static_cast<int>(puntos.size()));
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            coordenadas.PonerPunto(static_cast<int>(i), puntos[i].x, puntos[i].y, puntos[i].z);
        }
    }
};

template <typename Base>
class PruebaVentanasSobre : public PruebaListaErroresSobre<PruebaMurosSobre<Base>> {
  protected:
    void SetUp() override {
        PruebaListaErroresSobre<PruebaMurosSobre<Base>>::SetUp();
        PonerLibreriasVentana({.huecos = [this] { return &huecos_; },
                               .acristalamientos = [this] { return &acristalamientos_; },
                               .marcos = [this] { return &marcos_; }});
    }

    // The wall "M1" of the space S1 on the points; no point given: P0 (0,0,0), P1 (5,0,0),
    // P2 (5,0,3), P3 (0,0,3), a facade facing -y.
    MuroDePrueba& MuroConPuntos(std::vector<Point3> puntos = {
                                    {0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}) {
        auto muro = std::make_unique<MuroDePrueba>("M1");
        muro->Puntos(puntos);
        MuroDePrueba& referencia = *muro;
        this->espacio_->AnadirHijo(std::move(muro));
        return referencia;
    }

    // A window of the wall, created through the factory as the import does.
    Ventana& NuevaVentana(Contenedor& muro, const std::string& nombre = "V1") {
        muro.CrearHijoConNombre(nombre, 4, false);
        return dynamic_cast<Ventana&>(*muro.BuscarPorNombre(nombre));
    }

    // The window that has read its block from a project text, as the import cuts it.
    Ventana& VentanaLeida(Contenedor& muro, const std::string& lineas,
                          const std::string& nombre = "V1") {
        Ventana& ventana = NuevaVentana(muro, nombre);
        const auto proyecto = LeerBDL::CrearDeTexto("$ proyecto\n\"" + nombre + "\" = WINDOW\n" +
                                                    lineas + "\n   ..\n");
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(*proyecto, "WINDOW", nombre, encontrado);
        EXPECT_TRUE(encontrado);
        ventana.LeerDeBDL(*bloque);
        return ventana;
    }

    static ItemDePrueba& Anadir(Contenedor& libreria, std::unique_ptr<ItemDePrueba> item) {
        ItemDePrueba& referencia = *item;
        libreria.AnadirHijo(std::move(item));
        return referencia;
    }

    // The opening type "H1" of glazing "Doble" (full name "Doble 4-6-4") and frame "PVC", with
    // its frame percentage and permeability; both components are in the project libraries.
    ItemDePrueba& HuecoCompleto(float porcentaje = 20.0F, const std::string& nombre = "H1") {
        auto& hueco = Anadir(huecos_, std::make_unique<ItemDePrueba>(nombre));
        hueco.textos = {{"Acristalamiento", "Doble 4-6-4"}, {"Marco", "PVC"}};
        hueco.reales = {{"Porcentaje", porcentaje}, {"Permeabilidad", 27.0F}};
        Anadir(acristalamientos_, std::make_unique<ItemDePrueba>("Doble", "Doble 4-6-4"));
        auto& marco = Anadir(marcos_, std::make_unique<ItemDePrueba>("PVC"));
        marco.reales = {{"frameConduct", 2.2F}, {"frameAbs", 0.7F}, {"frameWidth", 0.1F}};
        return hueco;
    }

    Contenedor huecos_{"ListaPrograma"};
    Contenedor acristalamientos_{"ListaPrograma"};
    Contenedor marcos_{"ListaPrograma"};
};

using PruebaVentanas = PruebaVentanasSobre<::testing::Test>;
template <typename Caso>
using PruebaVentanasCon = PruebaVentanasSobre<::testing::TestWithParam<Caso>>;
