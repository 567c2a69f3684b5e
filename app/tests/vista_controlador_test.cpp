// The application controller on the shipped sample project: paths from the command line, the
// project's load, the ventilation block read and saved, and the failures that leave the program
// usable.

#include "app/vista_controlador.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/geometria_sin_ventana.h"
#include "app/rutas_proyecto.h"
#include "app/tests/prueba_aplicacion.h"
#include "common/cambios.h"
#include "common/tests/dialogo_guion.h"
#include "generaldata/datos_generales.h"
#include "library/directorios.h"
#include "model/edificio.h"

namespace {

namespace fs = std::filesystem;

class Controlador : public PruebaAplicacion, public VentanaAplicacion {
  protected:
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacion::TearDown();
    }

    void PonerTitulo(const std::string& titulo) override { titulos_.push_back(titulo); }
    void MostrarAceptarGeometria() override { aceptarVisible_ = true; }

    VistaControlador& Crear() {
        controlador_ = std::make_unique<VistaControlador>(
            *this,
            [this] {
                auto geometria = std::make_unique<GeometriaSinVentana>();
                geometria_ = geometria.get();
                return geometria;
            },
            ConGuion<VistaDatosGenerales>());
        return *controlador_;
    }

    std::vector<std::string> Plantas() const {
        std::vector<std::string> nombres;
        const Edificio& edificio = ObtenerEdificio("Edificio");
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            nombres.push_back(edificio.ObtenerHijo(i)->ObtenerNombre());
        }
        return nombres;
    }

    std::unique_ptr<VistaControlador> controlador_;
    GeometriaSinVentana* geometria_ = nullptr;
    std::vector<std::string> titulos_;
    bool aceptarVisible_ = false;
};

TEST_F(Controlador, CargaLaMuestraConSusDatosGeneralesYSuBloqueDeVentilacion) {
    Crear().CargarProyecto(Xml());
    EXPECT_EQ(titulos_, std::vector<std::string>{"Tramontel: Ventilaci\xC3\xB3n"});
    EXPECT_EQ(controlador_->RutaProyecto(), CarpetaProyecto() / "NewBDL_UMZ.INP");
    EXPECT_EQ(Plantas(), (std::vector<std::string>{"Planta-Baja", "Planta-Primera"}));
    std::string zona;
    DatosGenerales::Instancia().ObtenerTexto("Zona", zona);
    EXPECT_EQ(zona, "E1");
    const Edificio& edificio = ObtenerEdificio("Edificio");
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "Dormitorios");
    ASSERT_NE(geometria_, nullptr);
    EXPECT_EQ(forVentanaPrincipal(), geometria_);
    EXPECT_FALSE(geometria_->Estado().arbol.Nodos().empty());
    // Filled by the import, then again with the ventilation values.
    EXPECT_EQ(geometria_->ArbolesRellenados(), 2);
    EXPECT_TRUE(aceptarVisible_);
    EXPECT_FALSE(Cambios2::Instancia().ObtenerEstado("Cambios"));
    // The error list writes into the project's temporary folder.
    EXPECT_TRUE(fs::exists(Temporales() / "Tessvo.log"));
    EXPECT_TRUE(Textos().empty()) << Textos()[0];
}

TEST_F(Controlador, GuardarReescribeSoloSuBloqueYLoVuelveALeer) {
    std::string xml = Leer(Xml());
    const std::string otro = "    <OtroPrograma>valor</OtroPrograma>\r\n";
    xml.insert(xml.find("    <Aerovia>"), otro);
    ASSERT_TRUE(plataforma::EscribirFichero(Xml(), xml));
    Crear().CargarProyecto(Xml());
    ObtenerEdificio("Edificio").grupoEspaciosDefecto =
        "Zonas h\xFA"
        "medas";

    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    const std::string guardado = Leer(Xml());
    const std::size_t bloque = guardado.find("<Aerovia>");
    ASSERT_NE(bloque, std::string::npos);
    EXPECT_EQ(guardado.substr(0, bloque), xml.substr(0, xml.find("<Aerovia>")));
    EXPECT_NE(guardado.find(otro), std::string::npos);
    EXPECT_NE(guardado.find("<grupoEspaciosDefectoOZMIRA>Zonas h\xFAmedas<"), std::string::npos);
    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), guardado);

    ObtenerEdificio("Edificio").grupoEspaciosDefecto = "Otro";
    ASSERT_TRUE(controlador_->LeerXML(Xml()));
    EXPECT_EQ(ObtenerEdificio("Edificio").grupoEspaciosDefecto,
              "Zonas h\xFA"
              "medas");
}

TEST_F(Controlador, SinFicheroDelProyectoUnMensajeYNingunaVentana) {
    fs::remove(CarpetaProyecto() / "NewBDL_UMZ.INP");
    Crear().CargarProyecto(Xml());
    EXPECT_EQ(Textos(),
              std::vector<std::string>{"No se puede abrir el fichero: " +
                                       (CarpetaProyecto() / "NewBDL_UMZ.INP").string() + ".\n"});
    EXPECT_EQ(geometria_, nullptr);
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    EXPECT_FALSE(aceptarVisible_);
    EXPECT_TRUE(controlador_->RutaProyecto().empty());
}

TEST_F(Controlador, UnXmlIlegibleSeAvisaYElProyectoQuedaCargado) {
    ASSERT_TRUE(plataforma::EscribirFichero(Xml(), "<CTE-HE-XML><Tramontel>"));
    Crear().CargarProyecto(Xml());
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_NE(Textos()[0].find(Xml().string()), std::string::npos);
    EXPECT_NE(forVentanaPrincipal(), nullptr);
    EXPECT_TRUE(aceptarVisible_);
    EXPECT_FALSE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), "<CTE-HE-XML><Tramontel>");
}

struct CasoLinea {
    const char* nombre;
    std::vector<const char*> argumentos;  // after the program's name
    const char* proyecto;                 // below the case's folder
    const char* temporal;
};

class RutasDeLaLineaDeComandos : public PruebaAplicacionCon<CasoLinea> {};

TEST_P(RutasDeLaLineaDeComandos, ProyectoJuntoAlXmlYTemporalesDosNivelesArriba) {
    std::vector<std::string> textos = {"aerovia"};
    for (const char* argumento : GetParam().argumentos) {
        std::string texto = argumento;
        const std::size_t marca = texto.find("RAIZ");
        if (marca != std::string::npos) {
            texto.replace(marca, 4, raiz_.string());
        }
        textos.push_back(texto);
    }
    std::vector<const char*> argv;
    for (const std::string& texto : textos) {
        argv.push_back(texto.c_str());
    }
    plataforma::FijarLineaComandos(static_cast<int>(argv.size()), argv.data());
    Directorios::LiberarInstancia();
    const RutasVentilacion rutas = RutasDelProyecto(plataforma::LineaComandos());
    EXPECT_EQ(rutas.proyectoBDL, raiz_ / GetParam().proyecto);
    EXPECT_EQ(rutas.carpetaTemporal, raiz_ / GetParam().temporal);
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, RutasDeLaLineaDeComandos,
    ::testing::Values(CasoLinea{"Sencilla",
                                {"RAIZ/obra/Proyectos/Casa/casa.xml"},
                                "obra/Proyectos/Casa/NewBDL_UMZ.INP",
                                "obra/Temporales"},
                      CasoLinea{"ConBlancos",
                                {"RAIZ/Mis", "obras/Proyectos/Casa", "Uno/casa", "nueva.xml"},
                                "Mis obras/Proyectos/Casa Uno/NewBDL_UMZ.INP",
                                "Mis obras/Temporales"},
                      CasoLinea{"EntreComillas",
                                {"\"RAIZ/Mis", "obras/Proyectos/Casa/casa.xml\""},
                                "Mis obras/Proyectos/Casa/NewBDL_UMZ.INP",
                                "Mis obras/Temporales"}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
