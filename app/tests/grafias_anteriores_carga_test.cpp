// The shipped sample project loaded and saved as the program does, with two of its spaces renamed
// to names whose element spellings meet: the kitchen's element, written by an earlier build, goes
// to the one name that could have written it, or, when two could claim it, is named in the error
// list and the load's message and read for neither; "Guardar" then drops only what it writes anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "app/geometria_sin_ventana.h"
#include "app/tests/prueba_aplicacion.h"
#include "app/vista_controlador.h"
#include "common/tests/dialogo_guion.h"
#include "common/tests/prueba_lista_errores.h"
#include "generaldata/datos_generales.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/fichero_anfitrion.h"
#include "model/planta.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

struct CasoCarga {
    const char* caso;
    const char* cocina;    // the name the kitchen "Estar-Cocina" takes
    const char* bano;      // the name the bathroom "Bano" takes
    const char* elemento;  // the kitchen's element, as an earlier build wrote it
    const char* hallazgo;  // the error list's finding; "" for none
    bool seGuarda;
    const char* escrito;  // the kitchen's element "Guardar" writes
};

class CargaConGrafiasAnteriores : public PruebaAplicacionCon<CasoCarga>, public VentanaAplicacion {
  protected:
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacionCon<CasoCarga>::TearDown();
    }
    void PonerTitulo(const std::string& /*titulo*/) override {}
    void MostrarAceptarGeometria() override {}

    void Crear() {
        controlador_ = std::make_unique<VistaControlador>(
            *this, [] { return std::make_unique<GeometriaSinVentana>(); },
            ConGuion<VistaDatosGenerales>());
    }

    static const Espacio& EspacioDe(const std::string& nombre) {
        const Edificio& edificio = ObtenerEdificio("Edificio");
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            for (int j = 0; j < edificio.ObtenerHijo(i)->NumeroHijos(); ++j) {
                if (edificio.ObtenerHijo(i)->ObtenerHijo(j)->TieneNombre(nombre)) {
                    return dynamic_cast<const Espacio&>(*edificio.ObtenerHijo(i)->ObtenerHijo(j));
                }
            }
        }
        throw std::runtime_error("sin " + nombre);
    }

    // The block's space elements, each by name and as it is written.
    std::vector<std::pair<std::string, std::string>> Espacios() const {
        auto lectura = DecodificarAnfitrion(Leer(Xml()));
        pugi::xml_document documento;
        EXPECT_TRUE(lectura.fichero && documento.load_string(lectura.fichero->texto.c_str()));
        std::vector<std::pair<std::string, std::string>> elementos;
        for (pugi::xml_node hijo :
             documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia").children()) {
            if (std::string(hijo.name()).starts_with("OZ_Espacio_")) {
                std::ostringstream texto;
                hijo.print(texto, "", pugi::format_raw);
                elementos.emplace_back(hijo.name(), texto.str());
            }
        }
        return elementos;
    }

    std::unique_ptr<VistaControlador> controlador_;
};

void ReemplazarTodo(std::string& texto, const std::string& de, const std::string& a) {
    for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size())) {
        texto.replace(i, de.size(), a);
    }
}

TEST_P(CargaConGrafiasAnteriores, CadaElementoAlNombreQueLoEscribioYGuardarNoPierdeNinguno) {
    const CasoCarga& c = GetParam();
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    std::string edificio = Leer(bdl);
    ReemplazarTodo(edificio, "LONG-NAME      = \"Estar-Cocina\"",
                   std::string("LONG-NAME      = \"") + c.cocina + "\"");
    ReemplazarTodo(edificio, "\"Bano\"", std::string("\"") + c.bano + "\"");
    ASSERT_TRUE(plataforma::EscribirFichero(bdl, edificio));
    std::string xml = Leer(Xml());
    ReemplazarTodo(xml, "OZ_Espacio_Estar-Cocina", std::string("OZ_Espacio_") + c.elemento);
    // The bathroom has no element of its own: an earlier build's kitchen element is all there is.
    const std::size_t bano = xml.rfind('\n', xml.find("<OZ_Espacio_Bano>"));
    const std::size_t finBano = xml.find('\n', xml.find("</OZ_Espacio_Bano>"));
    ASSERT_NE(finBano, std::string::npos);
    xml.erase(bano, finBano - bano);
    ASSERT_TRUE(plataforma::EscribirFichero(Xml(), xml));
    const auto antes = Espacios();

    Crear();
    controlador_->CargarProyecto(Xml());
    const Espacio& cocina = EspacioDe(c.cocina);
    const Espacio& otro = EspacioDe(c.bano);
    EXPECT_FALSE(otro.ventilacionActiva);
    EXPECT_EQ(otro.usoEspaciosDefecto, "Ninguno");
    const std::vector<std::string> hallazgos = MensajesDeLista(Leer(Temporales() / "Tessvo.log"));
    if (*c.hallazgo != '\0') {
        EXPECT_FALSE(cocina.ventilacionActiva);
        EXPECT_EQ(cocina.usoEspaciosDefecto, "Ninguno");
        EXPECT_NE(std::find(hallazgos.begin(), hallazgos.end(), c.hallazgo), hallazgos.end());
    } else {
        EXPECT_TRUE(cocina.ventilacionActiva);
        EXPECT_EQ(cocina.usoEspaciosDefecto, "Cocina");
        EXPECT_EQ(cocina.nivelVentilacionAsignado, "Simple nivel");
        for (const std::string& hallazgo : hallazgos) {
            EXPECT_EQ(hallazgo.find("OZ_Espacio_"), std::string::npos) << hallazgo;
        }
    }

    const std::size_t mensajes = mensajes_.Llamadas().size();
    EXPECT_EQ(controlador_->GuardarXML(Xml()), c.seGuarda);
    if (!c.seGuarda) {
        EXPECT_EQ(Leer(Xml()), xml);
        EXPECT_EQ(mensajes_.Llamadas().size(), mensajes + 1);
        return;
    }
    const auto despues = Espacios();
    // The kitchen's element written anew under today's spelling, with the values it read; every
    // other element as it was; the bathroom's its own.
    std::vector<std::string> nombres;
    for (const auto& [nombre, texto] : despues) {
        nombres.push_back(nombre);
    }
    EXPECT_EQ(nombres,
              (std::vector<std::string>{std::string("OZ_Espacio_") + c.escrito, "OZ_Espacio_Garaje",
                                        "OZ_Espacio_Dormitorios", "OZ_Espacio_Vivienda-Repetida",
                                        std::string("OZ_Espacio_") + c.bano}));
    std::string kitchen = antes[0].second;
    ReemplazarTodo(kitchen, std::string("OZ_Espacio_") + c.elemento,
                   std::string("OZ_Espacio_") + c.escrito);
    EXPECT_EQ(despues[0].second, kitchen);
    for (std::size_t k = 1; k < antes.size(); ++k) {
        EXPECT_EQ(despues[k], antes[k]);
    }
    const std::string guardado = Leer(Xml());
    ASSERT_TRUE(controlador_->LeerXML(Xml()));
    EXPECT_TRUE(EspacioDe(c.cocina).ventilacionActiva);
    EXPECT_EQ(EspacioDe(c.cocina).usoEspaciosDefecto, "Cocina");
    EXPECT_FALSE(EspacioDe(c.bano).ventilacionActiva);
    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), guardado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CargaConGrafiasAnteriores,
    ::testing::Values(
        // Written by an earlier build for "Coc_x0041_ina" only: "CocAina" it wrote "CocAina".
        CasoCarga{"PatronLiteralYElNombreQueDecodifica", "Coc_x0041_ina", "CocAina",
                  "Coc_x0041_ina", "", true, "Coc_x005F_x0041_ina"},
        // The twin: the same kitchen as today's build writes it.
        CasoCarga{"PatronLiteralConLaGrafiaDeHoy", "Coc_x0041_ina", "CocAina",
                  "Coc_x005F_x0041_ina", "", true, "Coc_x005F_x0041_ina"},
        // Today's spelling of "A_xB" and the earlier one of "A_x005F_xB": named, read for neither,
        // and "Guardar", which would write the values of "A_xB" over it, refuses.
        CasoCarga{"ActualDeUnoAnteriorDeOtro", "A_xB", "A_x005F_xB", "A_x005F_xB",
                  "ESPACIO: espacio \"A_xB\", espacio \"A_x005F_xB\": elemento "
                  "OZ_Espacio_A_x005F_xB (puede ser de cualquiera de ellos: no se lee para "
                  "ninguno)",
                  false, ""}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace
