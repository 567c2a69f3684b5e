/*
 * Checks how an operating condition is written as a SPACE-CONDITIONS and a SYSTEM-CONDITIONS block
 * and read back from them. Escrito returns the text of both blocks, and Leer wraps bare property
 * lines in a header and a terminator before passing them to the condition. One test fixes the
 * whole output line by line; the others look at single lines or at values read through Real and
 * Texto. Writing can change the condition, so the order of calls matters in these tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "schedules/condicion_operacion.h"
#include "schedules/tests/prueba_horarios.h"

namespace {

using prueba_horarios::Bloque;

// A real as "%14.7g" lays it out: right-aligned in 14 characters.
std::string R(const std::string& numero) {
    // numero may have at most 14 characters: the subtraction is unsigned and would wrap round to a
    // huge count.
    return std::string(14 - numero.size(), ' ') + numero;
}

// Takes the condition by non-const reference because writing it also sets its convective lighting
// fraction from the lighting type.
std::string Escrito(CondicionOperacion& c, bool ponderaciones = true) {
    std::ostringstream salida;
    c.EscribirBDLSinLibreria(salida, ponderaciones);
    return salida.str();
}

// Reads the space block first and then the system block, both under the condition's current name,
// so that the name in the header is the one Bloque is asked for. With an empty sistema the system
// block is not read at all, which differs from reading one without keys.
void Leer(CondicionOperacion& c, const std::string& espacio, const std::string& sistema = "") {
    const std::string nombre = c.ObtenerNombre();
    c.LeerBDLCondicionesEspacio(
        *Bloque("\"" + nombre + "\" = SPACE-CONDITIONS\n" + espacio + "   ..\n",
                "SPACE-CONDITIONS ", nombre));
    if (!sistema.empty()) {
        c.LeerBDLCondicionesSistema(
            *Bloque("\"" + nombre + "\" = SYSTEM-CONDITIONS\n" + sistema + "   ..\n",
                    "SYSTEM-CONDITIONS ", nombre));
    }
}

float Real(const CondicionOperacion& c, const char* nombre) {
    // A property that is not answered leaves the argument as it was, so -99 in a failure means
    // that the condition gave no value.
    float valor = -99.0F;
    c.ObtenerReal(nombre, valor);
    return valor;
}

std::string Texto(const CondicionOperacion& c, const char* nombre) {
    // This text plays the same part for properties not answered as text. Two conditions that both
    // fail to answer therefore compare equal.
    std::string valor = "<sin valor>";
    c.ObtenerTexto(nombre, valor);
    return valor;
}

// The split lines are the convective part of the sensible gain. For people 30 / (30 + 70) gives
// 0.3, and for equipment the initial 30 and 60 give 30 / 90 = 0.3333333. The one operating
// schedule, "HF", feeds the heating, cooling and fan lines. The maximum schedule is left at
// "Ninguno", so the system block has a HEAT-TEMP-SCH line but none for cooling. Spacing is part of
// the check, including the places where the padding of the keys varies.
TEST_F(PruebaHorarios, EscribeLosDosBloquesLineaALinea) {
    CondicionOperacion c("P1");
    c.PonerTexto("Convectivo Ocupación", "30");
    c.PonerTexto("Radiante Ocupación", "70");
    c.PonerTexto("Descripción Ocupación", "DescOc");
    c.PonerTexto("Carga punta", "CONDITIONED-TI");
    c.PonerTexto("Horario mínimo", "HMIN");
    c.PonerTexto("Horario funcionamiento", "HF");
    c.PonerTexto("Nivel", "2");
    EXPECT_EQ(
        "\"P1\" = SPACE-CONDITIONS\n"
        "    NAME               = \"\"\n"
        "    TEMPERATURE        = 22.5\n"
        "    PEOPLE-SCHEDULE    = \"Ninguno\"\n"
        "    PEOPLE-HG-LAT      = " +
            R("45.42") +
            "\n"
            "    PEOPLE-HG-SENS     = " +
            R("100") +
            "\n"
            "    PEOPLE-SPLIT-CR    = " +
            R("0.3") +
            "\n"
            "    PEOPLE-DESCRIPTION = \"DescOc\"\n"
            "    LIGHTING-SCHEDULE  = \"Ninguno\"\n"
            "    NUMBER-OF-PEOPLE   = " +
            R("1") +
            "\n"
            "    LIGHTING-TYPE      = SUS-FLUOR\n"
            "    LIGHTING-KW        = " +
            R("0.05") +
            "\n"
            "    LIGHTING-SPLIT-CR =  " +
            R("0.5") +
            "\n"
            "    EQUIP-SCHEDULE        = \"Ninguno\"\n"
            "    EQUIP-SENSIBLE        = " +
            R("90") +
            "\n"
            "    EQUIP-LATENT          = " +
            R("10") +
            "\n"
            "    EQUIPMENT-SPLIT-CR    = " +
            R("0.3333333") +
            "\n"
            "    EQUIPMENT-KW          = " +
            R("0.05") +
            "\n"
            "    FURN-FRACTION         = " +
            R("0.5") +
            "\n"
            "    FURN-WEIGHT           = " +
            R("0") +
            "\n"
            "    FRACCION-SOLAR-SUELO  = " +
            R("0.6") +
            "\n"
            "    INF-SCHEDULE          = \"Ninguno\"\n"
            "    INF-FLOW/AREA         = " +
            R("0") +
            "\n"
            "    INF-METHOD            = CRACK\n"
            "    PEAK-LOAD-TYPE        = CONDITIONED-TI\n"
            "    PEAK-LOAD-TEMP-S     = " +
            R("30") +
            "\n"
            "    PEAK-LOAD-TEMP-W     = " +
            R("10") +
            "\n"
            "    MET-LEVEL           = 2\n"
            "      ..\n"
            "\"P1\" = SYSTEM-CONDITIONS\n"
            "    NAME               = \"\"\n"
            "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n"
            "    HEAT-TEMP-SCH      = \"HMIN\"\n"
            "    TYPE               = CONDITIONED\n"
            "    MAX-HEAT-RATE      = -1e20\n"
            "    MAX-COOL-RATE      = 1e20\n"
            "    HEATING-SCHEDULE   = \"HF\"\n"
            "    COOLING-SCHEDULE   = \"HF\"\n"
            "    FLOW/AREA          = 0\n"
            "    FAN-SCHEDULE       = \"HF\"\n"
            "    SEASON-SCH         = \"SSHA\"\n"
            "    OUTSIDE-AIR-FLOW   = 0\n"
            "    RECOV-TEMP         = 0\n"
            "    RECOV-KW           = 0\n"
            "    RECOV-EFF          = 0\n"
            "    THROTTLING-RANGE   = 0\n"
            "    OA-CONTROL         = TEMP\n"
            "    HEATING-PONDERATION = " +
            R("1") +
            "\n"
            "    COOLING-PONDERATION = " +
            R("1") +
            "\n"
            "            ..\n",
        Escrito(c));
}

// Values are read, written and read again into a second condition, and the two conditions are then
// compared. The input mostly avoids the initial values, so that a property lost on the way would
// show up as a difference.
TEST_F(PruebaHorarios, LeerLoEscritoDevuelveLosValores) {
    CondicionOperacion c("P1");
    Leer(c,
         "   NAME = \"Vivienda\"\n   PEOPLE-SCHEDULE = \"HO\"\n   PEOPLE-HG-LAT = 40\n"
         "   PEOPLE-HG-SENS = 80\n   PEOPLE-SPLIT-CR = 0.25\n   AREA/PERSON = 20\n"
         "   LIGHTING-TYPE = INCAND\n   LIGHTING-W/AREA = 4.4\n   EQUIP-LATENT = 20\n"
         "   EQUIPMENT-W/AREA = 4\n   FURN-FRACTION = 0.25\n   FURN-WEIGHT = 50\n"
         "   AIR-CHANGES/HR = 1.5\n   INF-METHOD = AIR-CHANGE\n   MET-LEVEL = 3\n"
         "   LIGHTING-HOURS-ON = 6\n",
         "   TYPE = UNCONDITIONED\n   HEAT-TEMP-SCH = \"HMIN\"\n"
         "   HEATING-PONDERATION = 2.5\n   COOLING-PONDERATION = 0.75\n");
    const std::string texto = Escrito(c);

    CondicionOperacion leida("P1");
    // Leer adds its own header and terminator, so the written ones are cut away. The space part
    // runs from after the first line break to the line that holds the first "      ..". The system
    // part starts 18 characters after its match, the length of "SYSTEM-CONDITIONS" plus the line
    // break, and runs to the end of the text.
    Leer(leida, texto.substr(texto.find('\n') + 1, texto.find("      ..") - texto.find('\n') - 1),
         texto.substr(texto.find("SYSTEM-CONDITIONS\n") + 18));
    for (const char* nombre : {"NombreV",
                               "Horario Ocupación",
                               "Latente Ocupación",
                               "Convectivo Ocupación",
                               "Radiante Ocupación",
                               "Potencia Ocupación",
                               "Valor Ocupación",
                               "Tipo Iluminación",
                               "Valor Iluminación",
                               "Latente Equipo",
                               "Convectivo Equipo",
                               "Radiante Equipo",
                               "Potencia Equipo",
                               "Valor Equipo",
                               "Mobiliario",
                               "Peso Mobiliario",
                               "Renovación",
                               "Método Infiltración",
                               "Tipo espacio",
                               "Horario mínimo",
                               "Calefación",
                               "Refrigeración"}) {
        EXPECT_EQ(Texto(c, nombre), Texto(leida, nombre)) << nombre;
    }
    // "Mobiliario" is not answered as text, so in the loop above both sides are just the
    // placeholder. Its number has to be compared here.
    EXPECT_EQ(Real(c, "Mobiliario"), Real(leida, "Mobiliario"));
    EXPECT_EQ("2.50", Texto(leida, "Calefación"));
    EXPECT_EQ("0.75", Texto(leida, "Refrigeración"));
    EXPECT_EQ("No acondicionado", Texto(leida, "Tipo espacio"));
    // The flow was given as AIR-CHANGES/HR and not per area, and that choice has to survive the
    // round trip as well.
    EXPECT_FALSE(leida.CaudalPorArea());
    // 0.2 is the fraction that belongs to INCAND.
    EXPECT_EQ(0.2F, leida.FraccionConvectivaIluminacion());
    EXPECT_EQ("Vivienda", leida.ObtenerNombreCompleto());
}

// The key stands in both blocks and the system block is read second, yet its 5 must not replace
// the 3 from the space block.
TEST_F(PruebaHorarios, LasPonderacionesDelBloqueDeEspacioMandan) {
    CondicionOperacion c("P1");
    Leer(c, "   HEATING-PONDERATION = 3\n", "   HEATING-PONDERATION = 5\n");
    EXPECT_EQ(3.0F, Real(c, "Calefación"));
    PropiedadColor color = kColorVerde;
    c.ObtenerColor("Refrigeración", color);
    EXPECT_EQ(kColorVerde, color);
}

// Without PEOPLE-HG-SENS the sensible gain of people comes to 90, split 0.3 to 0.7 into 27 and 63;
// with the latent 50 the power is 140. For equipment the sensible part is what the latent 20
// leaves of 100, so 80 splits into 24 and 56.
TEST_F(PruebaHorarios, RepartosPorDefectoDeOcupacionYEquipo) {
    CondicionOperacion c("P1");
    Leer(c, "   PEOPLE-HG-LAT = 50\n   EQUIP-LATENT = 20\n");
    EXPECT_FLOAT_EQ(27.0F, Real(c, "Convectivo Ocupación"));
    EXPECT_FLOAT_EQ(63.0F, Real(c, "Radiante Ocupación"));
    EXPECT_FLOAT_EQ(140.0F, Real(c, "Potencia Ocupación"));
    EXPECT_FLOAT_EQ(24.0F, Real(c, "Convectivo Equipo"));
    EXPECT_FLOAT_EQ(56.0F, Real(c, "Radiante Equipo"));
    EXPECT_FLOAT_EQ(100.0F, Real(c, "Potencia Equipo"));

    // Only the split for people is given, but the equipment follows it too: 100 - 10 leaves 90,
    // and 0.4 of that is 36.
    CondicionOperacion d("P2");
    Leer(d, "   PEOPLE-SPLIT-CR = 0.4\n   EQUIP-LATENT = 10\n");
    EXPECT_FLOAT_EQ(36.0F, Real(d, "Convectivo Equipo"));
    EXPECT_FLOAT_EQ(54.0F, Real(d, "Radiante Equipo"));
}

// Missing keys do not all act alike. The number of people set beforehand stays at 4, while the
// infiltration method and the type of space change from their initial texts.
TEST_F(PruebaHorarios, BloquesSinClaves) {
    CondicionOperacion c("P1");
    c.PonerTexto("Valor Ocupación", "4");
    Leer(c, "   NAME = \"X\"\n", "   NAME = \"X\"\n");
    // Starts as true, so the false expected below can only come from the condition.
    bool persona = true;
    c.ObtenerLogico("Persona", persona);
    EXPECT_FALSE(persona);
    EXPECT_EQ(4.0F, Real(c, "Valor Ocupación"));
    // The escapes give ú and ó as single Latin-1 bytes, whatever encoding this source is saved in.
    EXPECT_EQ("Vent/Inf seg\xFAn Ocupaci\xF3n", Texto(c, "Método Infiltración"));
    EXPECT_EQ("Ninguno", Texto(c, "Tipo espacio"));
    const std::string texto = Escrito(c);
    EXPECT_NE(std::string::npos, texto.find("    INF-METHOD            = CRACK-AIR-CHANGE\n"));
    // A space type of "Ninguno" is written as UNHABITED, and both rates are then 0 instead of the
    // -1e20 and 1e20 of a conditioned space.
    EXPECT_NE(std::string::npos, texto.find("    TYPE               = UNHABITED\n"
                                            "    MAX-HEAT-RATE      = 0\n"
                                            "    MAX-COOL-RATE      = 0\n"));
    // The three system schedules are "Ninguno": none is written.
    EXPECT_EQ(std::string::npos, texto.find("SCHEDULE   ="));
    EXPECT_EQ(std::string::npos, texto.find("TEMP-SCH"));
    EXPECT_EQ(std::string::npos, texto.find("DESCRIPTION"));
    // The space block does write "Ninguno" for its schedules. PEOPLE-SCHEDULE is padded with four
    // spaces, so the search for three spaces above does not hit it.
    EXPECT_NE(std::string::npos, texto.find("    PEOPLE-SCHEDULE    = \"Ninguno\"\n"));
}

// The fraction read from the block, 0.9, holds only until the next write, which replaces it with
// the one for the lighting type: 0.5 for REC-FLUOR-RV.
TEST_F(PruebaHorarios, LaFraccionDeIluminacionLaFijaElTipoAlEscribir) {
    CondicionOperacion c("P1");
    Leer(c, "   LIGHTING-TYPE = REC-FLUOR-RV\n   LIGHTING-SPLIT-CR = 0.9\n");
    EXPECT_EQ(0.9F, c.FraccionConvectivaIluminacion());
    // Called for its effect on the condition; the text is not needed.
    Escrito(c);
    EXPECT_EQ(0.5F, c.FraccionConvectivaIluminacion());
    // A type the writer does not know falls back to INCAND and to that type's fraction, 0.2.
    c.PonerTexto("Tipo Iluminación", "Otra");
    EXPECT_NE(std::string::npos, Escrito(c).find("    LIGHTING-TYPE      = INCAND\n"));
    EXPECT_EQ(0.2F, c.FraccionConvectivaIluminacion());
}

// With no sensible gain the convective share would be 0 / 0. People then get a plain 0, without
// the 14-character layout, and equipment gets no split line at all.
TEST_F(PruebaHorarios, GananciasSensiblesNulas) {
    CondicionOperacion c("P1");
    for (const char* nombre :
         {"Convectivo Ocupación", "Radiante Ocupación", "Convectivo Equipo", "Radiante Equipo"}) {
        c.PonerTexto(nombre, "0");
    }
    // An empty schedule leaves its line out, unlike "Ninguno", which is written as a name.
    c.PonerTexto("Horario Ocupación", "");
    // Passing false drops both weighting lines from the system block.
    const std::string texto = Escrito(c, false);
    EXPECT_NE(std::string::npos, texto.find("    PEOPLE-SPLIT-CR    = 0\n"));
    EXPECT_EQ(std::string::npos, texto.find("EQUIPMENT-SPLIT-CR"));
    EXPECT_EQ(std::string::npos, texto.find("PEOPLE-SCHEDULE"));
    EXPECT_EQ(std::string::npos, texto.find("PONDERATION"));
}

}  // namespace
