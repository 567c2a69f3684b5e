// The definition checks of building and floor, as the error list and the user see them.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/informe_comprobaciones.h"
#include "model/planta.h"
#include "model/tests/espacio_fijo.h"

namespace {

class InformeRegistrado : public InformeComprobaciones {
  public:
    void PonerEstado(int tipo, std::string_view estado) override {
        lineas.push_back(std::to_string(tipo) + " estado " + std::string(estado));
    }
    void AnadirError(int tipo, std::string_view texto) override {
        lineas.push_back(std::to_string(tipo) + " error " + std::string(texto));
    }
    std::vector<std::string> lineas;
};

struct CasoEdificio {
    const char* nombre;
    int plantas;
    const char* condicion;  // COND-OPER read from the block; null: not in the block
    std::vector<std::string> informe;
};

class ComprobacionEdificio : public PruebaModeloCon<CasoEdificio> {};

TEST_P(ComprobacionEdificio, InformaAlEscribir) {
    const CasoEdificio& c = GetParam();
    InformeRegistrado informe;
    PonerInformeComprobaciones(&informe);
    Edificio& e = ObtenerEdificio("Edificio");
    for (int i = 0; i < c.plantas; ++i) {
        e.AnadirHijo(std::make_unique<Planta>("P" + std::to_string(i)));
    }
    if (c.condicion != nullptr) {
        e.LeerDeBDL(*LeerBDL::CrearDeTexto(std::string("\"Edificio\" = BUILD-PARAMETERS\n"
                                                       "COND-OPER = \"") +
                                           c.condicion + "\"\n ..\n"));
    }
    std::ostringstream salida;
    e.EscribirBDL(salida);
    EXPECT_EQ(informe.lineas, c.informe);
    EXPECT_TRUE(Textos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ComprobacionEdificio,
    ::testing::Values(
        CasoEdificio{
            "SinPlantas", 0, nullptr, {"0 estado mal", "0 error  no tiene definida las plantas."}},
        CasoEdificio{"SinPlantasAunqueTengaCondicion",
                     0,
                     "Oficinas",
                     {"0 estado mal", "0 error  no tiene definida las plantas."}},
        CasoEdificio{
            "CondicionNinguno", 1, "Ninguno", {"0 estado mal", "0 error Edificio Ninguno"}},
        CasoEdificio{"CondicionVacia", 2, "", {"0 estado mal", "0 error Edificio "}},
        CasoEdificio{"CondicionInicial", 1, nullptr, {"0 estado bien"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

class ComprobacionPlanta : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        PonerInformeComprobaciones(&informe_);
    }
    InformeRegistrado informe_;
};

TEST_F(ComprobacionPlanta, SinEspaciosVaALaListaYSeEscribeIgual) {
    Planta p("Baja");
    std::ostringstream salida;
    p.EscribirBDL(salida);
    EXPECT_EQ(informe_.lineas,
              (std::vector<std::string>{"1 estado mal",
                                        "1 error Baja: no tiene definido ning\xFAn espacio."}));
    EXPECT_NE(salida.str().find("      ..\n"), std::string::npos);
    EXPECT_TRUE(Textos().empty());
}

TEST_F(ComprobacionPlanta, SinAlturaDeEspaciosSeAvisaAlUsuario) {
    Planta p("Baja");
    p.AnadirHijo(std::make_unique<EspacioFijo>("E1", 10.0F));
    p.LeerDeBDL(*LeerBDL::CrearDeTexto("\"Baja\" = FLOOR\n POLYGON = \"C\"\n ..\n"));
    std::ostringstream salida;
    p.EscribirBDLGeometria(salida);
    EXPECT_EQ(informe_.lineas, (std::vector<std::string>{"1 estado mal"}));
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "En el Planta - Baja : La altura de los espacios no ha sido indicada.\n ");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Información");
}

TEST_F(ComprobacionPlanta, ConEspaciosYAlturaEstaBien) {
    Planta p("Baja");
    p.AnadirHijo(std::make_unique<EspacioFijo>("E1", 10.0F));
    std::ostringstream salida;
    p.EscribirBDL(salida);
    p.EscribirBDLGeometria(salida);
    EXPECT_EQ(informe_.lineas, (std::vector<std::string>{"1 estado bien", "1 estado bien"}));
    EXPECT_TRUE(Textos().empty());
}

}  // namespace
