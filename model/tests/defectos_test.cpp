/*
 * Checks the project's defaults: the block that fresh ones write, the names they answer and
 * accept, what they take from a block, and the selection radius that the point lists get from
 * them. Except for one test that builds its own object, the tests work on the shared one from
 * ObtenerDefectos(); LiberarDefectos() drops it, and the next ObtenerDefectos() gives one with the
 * initial values. Blocks go in as text through LeerBDL and come out through a string stream, so
 * they can be compared byte by byte.
 */
#include "model/defectos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "common/radio_seleccion.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/tests/prueba_modelo.h"

namespace {

class DefectosPrueba : public PruebaModelo {
  protected:
    // Takes a whole block, with its header and the ".." that ends it.
    static void Leer(Defectos& d, const std::string& bloque) {
        auto lector = LeerBDL::CrearDeTexto(bloque);
        d.LeerDeBDL(*lector);
    }
    static std::string Escribir(Defectos& d) {
        std::ostringstream salida;
        d.EscribirBDL(salida);
        return salida.str();
    }
};

// The block of fresh defaults, line by line as the peers read it.
const std::string kBloqueInicial = std::string(R"("Por Defecto" = DEFECTOS
   PEInclinacion   =             90
   PEConstruccionV = "Ninguno"
   PEConstruccionH = "Ninguno"
   CUConstruccion  = "Ninguno"
   TEConstruccion  = "Ninguno"
   MedianerasConstruccion  = "Ninguno"
   ParticionesInterioresConstruccion  = "Ninguno"
   ForjadosExteriores  = "Ninguno"
   ForjadosTerreno = "Ninguno"
   VX              =              0
   VY              =              1
   VAnchura        =              1
   VAltura         =              1
   VRetranqueo     =              0
   VlongLD         =              0
   VlongLA         =              0
   VlongLB         =              0
   VlongLH         =              0
   VlongOD         =              0
   VlongOA         =              0
   VlongOB         =              0
   VlongOW         =              0
   VlongRD         =              0
   VlongRA         =              0
   VlongRB         =              0
   VlongRH         =              0
   Vangulo         =              0
   VTIPO           = "Ninguno"
   POSITION-LAMAS      = Ninguno
   LAMAS-WIDTH         =              0
   LAMAS-DISTANCE      =              0
   LAMAS-ANGLE         =              0
   LAMAS-TRANSMISIVITY =              0
   LAMAS-REFLECTIVITY  =              0
   ETAncho         =             60
   ETAlto          =             60
   REPREEJE        = 1
   GAlturaEspacios =              3
   Radio           =            0.2
   RadioSeleccion  =            0.5
   UCubierta       =              1
   UCExterior      =              1
   UCTerreno       =              1
   UForjado        =              1
   UMedianera      =              1
   PesoCubierta    =           0
   PesoCExterior   =           0
   PesoCTerreno    =           0
   PesoForjado     =           0
   PesoMedianera   =           0
   PosicionCubierta  =           0
   PosicionCExterior =           0
   PosicionCTerreno  =           0
   PosicionForjado   =           0
   PosicionMedianera =           0
   Moneda            = )") + "\x80" +
                                   R"(
   COPCal            =            0.3
   COPRef            =            0.3
   CosteEnerCal      =              1
   CosteEnerRef      =              1
   CosteInstalCal    =             30
   CosteInstalRef    =             30
   FSimultCal        =             80
   FSimultRef        =             80
   TamCuad           =              1
   Marcar3D          =          1
   MarcarCub         =          0
   Triangular        =          1
   cbDatosGeneralesD =          1
   cbCarConst        =          1
   cbInformeDemanda  =          1
   cbResEdiD         =          1
   cbResPorEspD      =          0
   cbResEsp          =          0
   cbDesgloseConcept =          0
   cbDesgloseCompo   =          0
   cbInformePunta    =          1
   cbTPCal           =          1
   cbTPRef           =          1
   cbEvoCalLoc       =          0
   cbEvoRefLoc       =          0
   cbEvoCalBat       =          0
   cbEvoRefBat       =          0
   cbTPCalC          =          0
   cbTPRefC          =          0
   cbEvoCalLocC      =          0
   cbEvoRefLocC      =          0
   cbEvoCalBatC      =          0
   cbEvoRefBatC      =          0
   cbGraficosAd      =          0
)
   calDemanda          =          1
   calPunta          =          1
   ..
)";

// Comparing the whole text catches a moved line or a changed column width as well as a wrong
// value. The currency sign is joined in as the byte 0x80, its Windows-1252 code, and the line
// holding a lone ")" is part of the expected text, because a raw string ends only where a quote
// follows the parenthesis.
TEST_F(DefectosPrueba, UnosDefectosNuevosEscribenElBloqueInicial) {
    EXPECT_EQ(Escribir(ObtenerDefectos()), kBloqueInicial);
}

TEST_F(DefectosPrueba, UnosDefectosNuevosRespondenSusValoresPorNombre) {
    const Defectos& d = ObtenerDefectos();
    std::string texto;
    d.ObtenerTexto("PEConstruccionV", texto);
    EXPECT_EQ(texto, "Ninguno");
    // The object's name is "Defectos", while the header of the block it writes says "Por Defecto".
    d.ObtenerTexto("Nombre", texto);
    EXPECT_EQ(texto, "Defectos");
    // Starts at a value that none of the answers has, so a name left unanswered would show.
    float real = -1.0F;
    d.ObtenerReal("PEInclinacion", real);
    EXPECT_EQ(real, 90.0F);
    d.ObtenerReal("GAlturaEspacios", real);
    EXPECT_EQ(real, 3.0F);
    d.ObtenerReal("ETAncho", real);
    EXPECT_EQ(real, 60.0F);
}

// A name that is not answered leaves the caller's variable as it was, which the odd starting
// values -7 and "previo" make visible. Names are matched with their case, and each getter knows
// its own set: PEInclinacion answers as a real but not as a text, VTipo as a text but not as a
// real.
TEST_F(DefectosPrueba, LosNombresQueNoResponde) {
    const Defectos& d = ObtenerDefectos();
    float real = -7.0F;
    d.ObtenerReal("RadioSeleccion", real);  // reached as a field only
    d.ObtenerReal("Radio", real);
    d.ObtenerReal("VTipo", real);
    EXPECT_EQ(real, -7.0F);
    std::string texto = "previo";
    d.ObtenerTexto("VTIPO", texto);  // its display name is "VTipo"
    d.ObtenerTexto("PEInclinacion", texto);
    EXPECT_EQ(texto, "previo");
    d.ObtenerTexto("VTipo", texto);
    EXPECT_EQ(texto, "Ninguno");
}

TEST_F(DefectosPrueba, LasConstruccionesYElRadioSePonenPorNombre) {
    Defectos& d = ObtenerDefectos();
    d.PonerTexto("CUConstruccion", "Cubierta plana");
    d.PonerTexto("ForjadosTerreno", "Solera");
    // A name that cannot be set is passed over without any effect on the field, even though the
    // same name can be read.
    d.PonerTexto("VTipo", "Otro");  // not settable
    EXPECT_EQ(d.CUConstruccion, "Cubierta plana");
    EXPECT_EQ(d.ForjadosTerreno, "Solera");
    EXPECT_EQ(d.VTIPO, "Ninguno");

    // The radius goes through text with the platform's decimal separator in both directions: with
    // a comma set, "0,75" is stored as 0.75 and comes back as "0,75".
    plataforma::PonerSeparadorDecimal(',');
    d.PonerTexto("RadioSeleccion", "0,75");
    EXPECT_EQ(d.RadioSeleccion, 0.75F);
    std::string texto;
    d.ObtenerTexto("RadioSeleccion", texto);
    EXPECT_EQ(texto, "0,75");
    // A text that is no number leaves the earlier radius in place instead of setting it to 0.
    d.PonerTexto("RadioSeleccion", "mucho");
    EXPECT_EQ(d.RadioSeleccion, 0.75F);
}

// An object built directly lacks the "Ninguno" that ObtenerDefectos() puts in the constructions.
// The name is still answered: the empty text replaces "previo".
TEST_F(DefectosPrueba, SinValoresInicialesLasConstruccionesSeLeenVacias) {
    Defectos d("Defectos");
    std::string texto = "previo";
    d.ObtenerTexto("TEConstruccion", texto);
    EXPECT_EQ(texto, "");
}

// The free function RadioSeleccion() follows the field of the shared object, so a change is seen
// at once, and after the release it gives the initial 0.5 again.
TEST_F(DefectosPrueba, LasListasDePuntosLeenSuRadioDeSeleccion) {
    EXPECT_EQ(RadioSeleccion(), kRadioSeleccionInicial);
    ObtenerDefectos().RadioSeleccion = 0.8F;
    EXPECT_EQ(RadioSeleccion(), 0.8F);
    LiberarDefectos();
    EXPECT_EQ(RadioSeleccion(), 0.5F);
}

TEST_F(DefectosPrueba, TrasLiberarlosVuelvenLosValoresIniciales) {
    Leer(ObtenerDefectos(), "\"D\" = DEFECTOS\n   VX = 7\n   TamCuad = 2\n   ..\n");
    EXPECT_EQ(ObtenerDefectos().VX, 7.0F);
    LiberarDefectos();
    EXPECT_EQ(ObtenerDefectos().VX, 0.0F);
    // Reading TamCuad turns its colour blue, as the round-trip test below shows; green is the
    // colour of a value nobody has given.
    EXPECT_EQ(ObtenerDefectos().colorTamCuad, kColorVerde);
}

// The values differ from the initial ones, so a key that was not written or not read shows up. The
// reals (75.5, 0.25, 0.125, 2.5) are exact in binary and lose nothing on their way through decimal
// text.
TEST_F(DefectosPrueba, UnBloqueEscritoYLeidoDevuelveLosValores) {
    Defectos& d = ObtenerDefectos();
    d.PEInclinacion = 75.5F;
    d.PEConstruccionV = "Muro de ladrillo";
    d.VX = 0.25F;
    d.VTIPO = "Corredera";
    d.PositionLamas = "HORIZONTAL";
    d.REPREEJE = 3;
    d.RadioSeleccion = 0.125F;
    d.PesoForjado = 2;
    d.Moneda = "EUR";
    d.TamCuad = 2.5F;
    d.MarcarCub = 1;
    d.Triangular = false;
    const std::string bloque = Escribir(d);

    // Without this release the second object would be the first one, still holding the values, and
    // the read would prove nothing.
    LiberarDefectos();
    Defectos& leido = ObtenerDefectos();
    Leer(leido, bloque);
    // Writing again compares the fields of the block in one go. The report switches are not taken
    // from a block, so they agree here only because both objects have them at their initial
    // values.
    EXPECT_EQ(Escribir(leido), bloque);
    // The colour is not part of the block, so it needs a check of its own: blue marks a value that
    // was read.
    EXPECT_EQ(leido.colorTamCuad, kColorAzul);
    EXPECT_EQ(leido.PositionLamas, "HORIZONTAL");
    EXPECT_FALSE(leido.Triangular);
}

struct CasoLectura {
    const char* nombre;
    const char* lineas;  // between the header and the end line
    float radio;
    float radioSeleccion;
    float vx;
    int marcarCub;
    bool triangular;
    // The costs expected after the read, not an input.
    ListaTextos costes;
};

class DefectosLectura : public PruebaModeloCon<CasoLectura> {};

TEST_P(DefectosLectura, LeeCadaClaveConSuTexto) {
    const CasoLectura& c = GetParam();
    Defectos& d = ObtenerDefectos();
    // A cost put in beforehand tells the two outcomes apart: {"9"} afterwards means that the read
    // left the list alone.
    d.CostePerfiles = {"9"};
    auto lector = LeerBDL::CrearDeTexto(std::string("\"X\" = DEFECTOS\n") + c.lineas + "\n   ..\n");
    d.LeerDeBDL(*lector);
    EXPECT_EQ(d.Radio, c.radio);
    EXPECT_EQ(d.RadioSeleccion, c.radioSeleccion);
    EXPECT_EQ(d.VX, c.vx);
    EXPECT_EQ(d.MarcarCub, c.marcarCub);
    EXPECT_EQ(d.Triangular, c.triangular);
    EXPECT_EQ(d.CostePerfiles, c.costes);
}

// Keys match whole: RadioSeleccion does not set Radio, nor VXLargo VX. The shorter of NPERF and
// the list decides: 2 with ( 5, 6, 7 ) gives 5 and 6, and 3 with ( 5, 6 ) gives the same two. A
// count of 0 leaves the earlier costs. Triangular is true for 1 alone, so 2 reads as false.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DefectosLectura,
    ::testing::Values(
        CasoLectura{"RadioYRadioSeleccion",
                    "Radio = 0.3\nRadioSeleccion = 0.7",
                    0.3F,
                    0.7F,
                    0.0F,
                    0,
                    true,
                    {"9"}},
        CasoLectura{"SoloRadioSeleccionNoEsRadio",
                    "RadioSeleccion = 0.7",
                    0.2F,
                    0.7F,
                    0.0F,
                    0,
                    true,
                    {"9"}},
        CasoLectura{"VXNoLeeVXLargo", "VXLargo = 5", 0.2F, 0.5F, 0.0F, 0, true, {"9"}},
        CasoLectura{"NperfCortaLaLista",
                    "NPERF = 2\nCostePerfiles = ( 5, 6, 7 )",
                    0.2F,
                    0.5F,
                    0.0F,
                    0,
                    true,
                    {"5", "6"}},
        CasoLectura{"NperfSeCortaEnLaLista",
                    "NPERF = 3\nCostePerfiles = ( 5, 6 )",
                    0.2F,
                    0.5F,
                    0.0F,
                    0,
                    true,
                    {"5", "6"}},
        CasoLectura{"NperfCeroDejaLosCostes",
                    "NPERF = 0\nCostePerfiles = ( 5 )",
                    0.2F,
                    0.5F,
                    0.0F,
                    0,
                    true,
                    {"9"}},
        CasoLectura{"CostesDecimales",
                    "NPERF = 1\nCostePerfiles = ( 2.5 )",
                    0.2F,
                    0.5F,
                    0.0F,
                    0,
                    true,
                    {"2.5"}},
        CasoLectura{"TriangularUno", "Triangular = 1", 0.2F, 0.5F, 0.0F, 0, true, {"9"}},
        CasoLectura{"TriangularDosEsFalso", "Triangular = 2", 0.2F, 0.5F, 0.0F, 0, false, {"9"}},
        CasoLectura{"TriangularCeroEsFalso", "Triangular = 0", 0.2F, 0.5F, 0.0F, 0, false, {"9"}},
        CasoLectura{"SinTriangularSeConserva", "MarcarCub = 4", 0.2F, 0.5F, 0.0F, 4, true, {"9"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Completes the last row of the table: there the value was already true, so it could not tell a
// value that is kept from one set back to true.
TEST_F(DefectosPrueba, SinTriangularSeConservaUnFalsoPrevio) {
    Defectos& d = ObtenerDefectos();
    d.Triangular = false;
    Leer(d, "\"X\" = DEFECTOS\n   VX = 1\n   ..\n");
    EXPECT_FALSE(d.Triangular);
}

// These switches are written to the block but not taken from it. Each key here asks for the
// opposite of the initial value (cbResEsp 0, calPunta 1), so a read that took them would fail.
TEST_F(DefectosPrueba, LosInterruptoresDeInformeNoSeLeen) {
    Defectos& d = ObtenerDefectos();
    Leer(d, "\"X\" = DEFECTOS\n   cbResEsp = 1\n   calPunta = 0\n   ..\n");
    EXPECT_FALSE(d.cbResEsp);
    EXPECT_TRUE(d.calPunta);
}

}  // namespace

// Needs the error-list fixture, because the cut is reported there and not only applied.
class DefectosConLista : public PruebaListaErrores {};

// A count from the file never sizes more than the costs that are there.
TEST_F(DefectosConLista, NperfEnormeSeCortaYSeAvisa) {
    Defectos& d = ObtenerDefectos();
    // 2000000000 still fits a 32-bit int (up to 2147483647), so the number is read as it stands
    // and it is the length of the list that limits it.
    auto lector = LeerBDL::CrearDeTexto(
        "\"X\" = DEFECTOS\nNPERF = 2000000000\nCostePerfiles = ( 5, 6 )\n   ..\n");
    d.LeerDeBDL(*lector);
    // The count itself is lowered too, so NPERF and the number of costs agree after the read.
    EXPECT_EQ(d.NPERF, 2);
    EXPECT_EQ(d.CostePerfiles, (ListaTextos{"5", "6"}));
    // Compares the complete list of messages: one warning, naming the count asked for, the costs
    // found and the number taken.
    EXPECT_EQ(
        MensajesDeLaLista(),
        (std::vector<std::string>{
            "EDIFICIO: Por Defecto: NPERF = 2000000000 y CostePerfiles tiene 2; se toman 2"}));
}
