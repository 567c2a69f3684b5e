// The project export: the two forms chosen by the target path, the command with its save dialog
// and change flag, failures to create or write the file, and the file's lines around the blocks.

#include "geometry/principal/exportar_bdl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cambios.h"
#include "common/servicios_ui_registrados.h"
#include "geometry/principal/tests/prueba_exportacion.h"
#include "model/edificio.h"

namespace {

namespace fs = std::filesystem;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

const std::string kModelo =
    Bloque("Pol", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )") +
    Bloque("P1", "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3") +
    Bloque("E1", "SPACE", "POLYGON = \"Pol\"") +
    Bloque("W1", "EXTERIOR-WALL", "LOCATION = SPACE-V1") + Bloque("R1", "ROOF", "LOCATION = TOP") +
    Bloque("E2", "SPACE", "POLYGON = \"Pol\"\n MULTIPLIED = 1") +
    Bloque("W2", "EXTERIOR-WALL", "LOCATION = SPACE-V1");

class Exportacion : public PruebaExportacion {};

struct CasoForma {
    const char* nombre;
    const char* fichero;  // in the projects folder
    bool formaProyecto;
};

class FormaExportacion : public PruebaExportacionCon<CasoForma> {};

// The project form leaves the repeated space out and writes walls in their second form (no GROUP
// line); the exchange form writes every space with its SPACE block, walls in their first form and
// the roof as a ROOF block with the common body.
TEST_P(FormaExportacion, LaRutaEligeLaForma) {
    const CasoForma& c = GetParam();
    Importar(kModelo);
    const std::string ruta = (CarpetaProyectos() / c.fichero).string();
    ASSERT_TRUE(ExportarBDL(*estado_, ruta));
    const std::string texto = LeerTexto(ruta);

    EXPECT_NE(texto.find("\"E1\" = SPACE\n"), std::string::npos);
    EXPECT_EQ(texto.find("\"E2\" = SPACE\n") != std::string::npos, !c.formaProyecto);
    EXPECT_EQ(texto.find("\"W2\" = EXTERIOR-WALL\n") != std::string::npos, !c.formaProyecto);
    EXPECT_NE(texto.find("\"R1\" = ROOF\n"), std::string::npos);
    EXPECT_EQ(texto.find("GROUP") != std::string::npos, !c.formaProyecto);
    // Nothing is lost from the model by either form.
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1{W1 R1} E2{W2}}");
}

INSTANTIATE_TEST_SUITE_P(Tabla, FormaExportacion,
                         ::testing::Values(CasoForma{"Proyecto", "NewBDL.inp", true},
                                           CasoForma{"OtraCaja", "NEWBDL.inp", false},
                                           CasoForma{"Intercambio", "casa.cte", false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One floor, one space, one wall, one window in the project form, against the file written by
// hand from the blocks' line formats: banners, the "$" joined to the drawing list's rule, the
// empty line before the conditions, Windows-1252 bytes, CR LF and the last line "$#?" + 0xBF.
TEST_F(Exportacion, UnModeloMinimoDaElFicheroEsperado) {
    Importar(
        Bloque("Pol", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )") +
        Bloque("Edificio", "BUILD-PARAMETERS",
               "AZIMUTH = 0\n CLASE-HIGROMETRIA = 3\n TYPE-BUILD = Unifamiliar") +
        Bloque("P1", "FLOOR", "Z = 0\n POLYGON = \"Pol\"\n SPACE-HEIGHT = 3") +
        Bloque("E1", "SPACE", "POLYGON = \"Pol\"\n TYPE = CONDITIONED") +
        Bloque("W1", "EXTERIOR-WALL", "LOCATION = SPACE-V1") +
        Bloque("V1", "WINDOW", "X = 1\n Y = 0.5\n WIDTH = 1.2\n HEIGHT = 1"));
    ASSERT_TRUE(ExportarBDL(*estado_, RutaFormaProyecto()));
    const std::string esperado = LeerBytes(fs::path(AT_SOURCE_DIR) /
                                           "geometry/principal/tests/datos/exportacion_minima.inp");
    ASSERT_FALSE(esperado.empty());
    EXPECT_EQ(LeerBytes(RutaFormaProyecto()), esperado);
}

// A space naming an outline that no POLYGON block will hold (none of that name, or one of fewer
// than three vertices) makes the export answer failure and name it; the rest is written.
TEST_F(Exportacion, UnContornoQueNoSePuedeEscribirSeAvisaYNoEsUnExito) {
    Importar(kModelo + Bloque("Raya", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )") +
             Bloque("P2", "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3") +
             Bloque("E3", "SPACE", "POLYGON = \"Raya\"") +
             Bloque("E4", "SPACE", "POLYGON = \"Falta\"") +
             Bloque("Ba\xF1o-3A", "SPACE", "POLYGON = \"Pa\xF1o\""));
    const std::size_t antes = mensajes_.Llamadas().size();
    const std::string ruta = (CarpetaProyectos() / "casa.cte").string();
    EXPECT_FALSE(ExportarBDL(*estado_, ruta));
    ASSERT_EQ(mensajes_.Llamadas().size(), antes + 1);
    const auto& aviso = mensajes_.Llamadas().back();
    EXPECT_EQ(aviso.titulo, "Error");
    // In the box's encoding (UTF-8), the file's names included.
    EXPECT_NE(aviso.texto.find("tres v\xC3\xA9rtices): E3 (Raya), E4 (Falta), Ba\xC3\xB1o-3A "
                               "(Pa\xC3\xB1o)."),
              std::string::npos)
        << aviso.texto;
    EXPECT_NE(LeerBytes(ruta).find("\"E4\" = SPACE"), std::string::npos);
}

TEST_F(Exportacion, LasLineasEntreBloquesSonLasDelFichero) {
    Importar(kModelo);
    const std::string ruta = (CarpetaProyectos() / "casa.cte").string();
    ASSERT_TRUE(ExportarBDL(*estado_, ruta));
    const std::string bytes = LeerBytes(ruta);
    const std::string raya = "$ " + std::string(66, '-');
    const std::string corta = "$ " + std::string(35, '-');
    EXPECT_TRUE(
        bytes.starts_with(raya + "\r\n$ Fichero de entrada de datos PAVEX\r\n$PROGRAM = PAVEX\r\n" +
                          raya + "\r\n$\r\n" + corta + "\r\n$          Datos Generales\r\n"));
    EXPECT_NE(bytes.find("\r\n$      Datos de Base de Datos\r\n" + corta + "\r\n$" + corta +
                         "\r\n$              Planos\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n" + raya + "\r\n$ DATOS GEOM\xC9TRICOS \r\n" + raya + "\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n$  CONDICIONES OPERACIONALES \r\n" + raya + "\r\n\r\n\"SSHDV\" = "),
              std::string::npos);
    EXPECT_TRUE(bytes.ends_with("\r\n" + corta + "\r\n$      Fin del Fichero de Datos\r\n" + corta +
                                "\r\n$#?\xBF"));
    EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1);
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        ASSERT_EQ(bytes[i - 1], '\r') << "byte " << i;
    }
}

TEST_F(Exportacion, SinPlantasElEdificioVaSeguidoDeLasCondiciones) {
    Importar(Bloque("Edificio", "BUILD-PARAMETERS", "AZIMUTH = 0"));
    const std::string ruta = (CarpetaProyectos() / "vacio.cte").string();
    ASSERT_TRUE(ExportarBDL(*estado_, ruta));
    const std::string texto = LeerTexto(ruta);
    const std::size_t edificio = texto.find(" = BUILD-PARAMETERS\n");
    ASSERT_NE(edificio, std::string::npos);
    const std::size_t fin = texto.find("..\n", edificio);
    EXPECT_EQ(texto.substr(fin + 3, 69 + 30),
              "$ " + std::string(66, '-') + "\n$  CONDICIONES OPERACIONALES \n");
    EXPECT_EQ(estado_->edificio, &ElEdificio());
}

// Two enclosures of one space on the same side: the later one leaves the model before the space
// is written, and the file holds the first alone.
TEST_F(Exportacion, UnCerramientoRepetidoSeEliminaAntesDeEscribir) {
    Importar(Bloque("Pol", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )") +
             Bloque("P1", "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3") +
             Bloque("E1", "SPACE", "POLYGON = \"Pol\"") +
             Bloque("A", "EXTERIOR-WALL", "LOCATION = SPACE-V1") +
             Bloque("B", "EXTERIOR-WALL", "LOCATION = SPACE-V2") +
             Bloque("C", "EXTERIOR-WALL", "LOCATION = SPACE-V1"));
    ASSERT_EQ(Estructura(ElEdificio()), "P1{E1{A B C}}");
    const std::string ruta = (CarpetaProyectos() / "casa.cte").string();
    ASSERT_TRUE(ExportarBDL(*estado_, ruta));
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1{A B}}");
    const std::string texto = LeerTexto(ruta);
    EXPECT_NE(texto.find("\"A\" = EXTERIOR-WALL"), std::string::npos);
    EXPECT_EQ(texto.find("\"C\" = EXTERIOR-WALL"), std::string::npos);
}

// --- The command -----------------------------------------------------------------------------

TEST_F(Exportacion, ElComandoPideElFicheroYLoEscribe) {
    Importar(kModelo);
    estado_->rutaExportacion = "anterior.cte";
    const std::string elegido = (CarpetaProyectos() / "casa.cte").string();
    dialogo_.ficheroElegido = elegido;
    Cambios::Instancia().PonerLogico("Cambios", true);

    GenerarBDL1Click(*estado_);

    ASSERT_EQ(dialogo_.dialogosGuardar.size(), 1U);
    const DialogoGuardar& d = dialogo_.dialogosGuardar[0];
    EXPECT_EQ(d.titulo, "Guardar");
    EXPECT_EQ(d.filtro, "Ficheros PAVEX (*.cte)|*.CTE");
    EXPECT_EQ(d.extension, "cte");
    EXPECT_EQ(d.carpetaInicial, CarpetaProyectos());
    EXPECT_EQ(d.nombreFichero, "anterior.cte");
    EXPECT_EQ(estado_->rutaExportacion, elegido);
    EXPECT_TRUE(fs::exists(elegido));
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
    EXPECT_TRUE(Textos().empty());
}

// An empty name from the dialog keeps the last path, which is written again.
TEST_F(Exportacion, UnNombreVacioVuelveAEscribirLaUltimaRuta) {
    Importar(kModelo);
    estado_->rutaExportacion = (CarpetaProyectos() / "casa.cte").string();
    dialogo_.ficheroElegido = "";
    GenerarBDL1Click(*estado_);
    EXPECT_TRUE(fs::exists(estado_->rutaExportacion));
}

struct CasoFallo {
    const char* nombre;
    std::optional<std::string> elegido;  // nothing: the user cancels
    std::string mensaje;                 // nothing shown when empty
};

class FalloExportacion : public PruebaExportacionCon<CasoFallo> {};

// A save that did not happen leaves the change flag set: a cancelled dialog, a file that cannot
// be created, a write that fails (a full device).
TEST_P(FalloExportacion, ElProyectoSigueCambiado) {
    const CasoFallo& c = GetParam();
    Importar(kModelo);
    estado_->rutaExportacion = "anterior.cte";
    dialogo_.ficheroElegido = c.elegido;
    Cambios::Instancia().PonerLogico("Cambios", true);

    GenerarBDL1Click(*estado_);

    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
    EXPECT_EQ(estado_->rutaExportacion, c.elegido.value_or("anterior.cte"));
    if (c.mensaje.empty()) {
        EXPECT_TRUE(mensajes_.Llamadas().empty());
    } else {
        ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
        EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
        EXPECT_TRUE(mensajes_.Llamadas()[0].texto.starts_with(c.mensaje))
            << mensajes_.Llamadas()[0].texto;
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, FalloExportacion,
                         ::testing::Values(CasoFallo{"Cancelado", std::nullopt, ""},
                                           CasoFallo{"SinCarpeta", "/no/existe/casa.cte",
                                                     "No se puede abrir el fichero"},
                                           CasoFallo{"DispositivoLleno", "/dev/full",
                                                     "No se ha podido escribir"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
