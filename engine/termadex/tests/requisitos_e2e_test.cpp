// The minimum-requirements check as a peer sees it: the real program on small one-room buildings
// against the shipped library (limit tables, defaults, catalogue), comparing its whole results file
// and its whole "Error.log" with outcomes worked out by hand.
//
// Common ground of the hand computations:
// - Films of the defaults file: h_e = 20.37 + 4.63 = 25, h_i = 3.06 + 4.63 = 7.69, so an opaque
//   element given by its U-VALUE has U' = 1 / (1/U + 0.04 + 0.13004).
// - Limits of zone E1: walls 0.74, floors 0.62, roofs 0.46, windows 3.10, permeability 27,
//   fRsi,min 0.64 / 0.78 / 0.90 for hygrometry classes 3 / 4 / 5.
// - The room is 4 m (x) by 5 m (y) and 2.5 m high: walls of 10 m2 (south, north) and 12.5 m2
//   (east, west), a flat roof and a floor over open air of 20 m2 each.
// - A construction given by its U-VALUE has no layers, so it never condenses inside.
// - Window U = frame fraction x FRAME-CONDUCT + glazed fraction x GLASS-CONDUCTANCE.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/termadex/tests/ejecucion_prueba.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMinimos = "REQUERIMIENTOS M\xCDNIMOS";
constexpr const char* kSuperficiales = "CONDENSACIONES SUPERFICIALES";
constexpr const char* kPermeabilidad = "PERMEABILIDAD";
constexpr const char* kPuentes = "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS";
constexpr const char* kTiempo = "0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n";

// One line of the results file.
std::string Aviso(const std::string& mensaje, const char* categoria) {
    return mensaje + ", \"" + categoria + "\"\r\n";
}

// The room's variable parts; the rest of the building is fixed.
struct Sala {
    std::string parametros;  // extra lines of BUILD-PARAMETERS
    std::string espacio;     // extra lines of the SPACE
    std::string uMuro = "0.50";
    std::string uMuroNorte = "0.50";
    std::string uCubierta = "0.35";
    std::string uSuelo = "0.45";
    std::string ventanas;  // WINDOW objects of the south wall
    bool solera = false;   // the floor is a slab on the ground instead of a floor over open air
};

// A window of the shipped catalogue's glazings in the south wall.
struct Hueco {
    std::string nombre;
    std::string x;
    std::string y = "0.9";
    std::string ancho = "1.2";
    std::string alto = "1.0";
    std::string vidrio = "Bajo-Emisivo-4-16-4";
    std::string marco = "0.08";
    std::string conductanciaMarco = "2.2";
    std::string infiltracion;  // empty: no INF-COEF
};

std::string Ventana(const Hueco& h) {
    std::string t = "\"" + h.nombre + "\" = WINDOW\n   X = " + h.x + "\n   Y = " + h.y +
                    "\n   WIDTH = " + h.ancho + "\n   HEIGHT = " + h.alto + "\n   GLASS-TYPE = \"" +
                    h.vidrio + "\"\n   FRAME-WIDTH = " + h.marco +
                    "\n   FRAME-CONDUCT = " + h.conductanciaMarco + "\n";
    if (!h.infiltracion.empty()) {
        t += "   INF-COEF = " + h.infiltracion + "\n";
    }
    return t + "   ..\n";
}

// Low-emissivity double glazing (1.6) in a 1.2 x 1.0 window with a 0.08 frame of 2.2:
// glazed 1.04 x 0.84 = 0.8736 of 1.2, frame fraction 0.272,
// U = 0.272 x 2.2 + 0.728 x 1.6 = 1.763 <= 3.10. 9 m3/h m2 is a class-3 window.
std::string VentanaBuena(const std::string& infiltracion = "9") {
    return Ventana({.nombre = "Ventana", .x = "0.3", .infiltracion = infiltracion});
}

// Single glazing (5.7) in a 0.6 x 1.0 aluminium frame of 5.7: U = 5.70 whatever the fractions.
std::string VentanaMonolitica(const std::string& infiltracion) {
    return Ventana({.nombre = "Ventana-Monolitica",
                    .x = "1.8",
                    .ancho = "0.6",
                    .vidrio = "Monolitico-6",
                    .marco = "0.05",
                    .conductanciaMarco = "5.7",
                    .infiltracion = infiltracion});
}

std::string Edificio(const Sala& s) {
    return "$ Sala de prueba de 4 x 5 m\n"
           "\"Parametros\" = BUILD-PARAMETERS\n" +
           s.parametros +
           "   ..\n"
           "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
           "\"Calefaccion\" = SYSTEM-CONDITIONS\n   ..\n"
           "\"Muro-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " +
           s.uMuro +
           "\n   ..\n"
           "\"Muro-Norte-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " +
           s.uMuroNorte +
           "\n   ..\n"
           "\"Cubierta-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " +
           s.uCubierta +
           "\n   ..\n"
           "\"Suelo-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = " +
           s.uSuelo +
           "\n   ..\n"
           "\"Planta-4x5\" = POLYGON\n"
           "   V1 = ( 0, 0 )\n   V2 = ( 4, 0 )\n   V3 = ( 4, 5 )\n   V4 = ( 0, 5 )\n   ..\n"
           "\"Planta\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta-4x5\"\n"
           "   ..\n"
           "\"Sala\" = SPACE\n   POLYGON = \"Planta-4x5\"\n   X = 0\n   Y = 0\n"
           "   SPACE-CONDITIONS = \"Uso\"\n   SYSTEM-CONDITIONS = \"Calefaccion\"\n" +
           s.espacio +
           "   ..\n"
           "\"Muro-Sur\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n"
           "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n" +
           s.ventanas +
           "\"Muro-Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n"
           "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n"
           "\"Muro-Norte\" = EXTERIOR-WALL\n   LOCATION = SPACE-V3\n"
           "   CONSTRUCTION = \"Muro-Norte-Prueba\"\n   ..\n"
           "\"Muro-Oeste\" = EXTERIOR-WALL\n   LOCATION = SPACE-V4\n"
           "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n"
           "\"Suelo\" = " +
           (s.solera ? "UNDERGROUND-WALL" : "EXTERIOR-WALL") +
           "\n   LOCATION = BOTTOM\n   CONSTRUCTION = \"Suelo-Prueba\"\n   ..\n"
           "\"Cubierta\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta-Prueba\"\n"
           "   ..\n";
}

class RequisitosExtremoAExtremo : public ejecucion_prueba::EjecucionTermadex {
  protected:
    // Runs the program on the building in the test folder; the outcome files stay there.
    void Ejecutar(const std::string& entrada) {
        const ejecucion_prueba::Salida s =
            EjecucionTermadex::Ejecutar(entrada, {.proyecto = "sala.inp"});
        ASSERT_EQ(0, s.codigo) << s.error;
        resultados_ = s.resultados;
        log_ = s.log;
    }

    std::string resultados_;
    std::string log_;
};

// Class 3, fRsi,min 0.64: no bridge type of the defaults (lowest FRSI 0.65) is reported.
// Walls 0.50 -> U' = 1/2.17004 = 0.46 <= 0.74, fRsi = 1 - 0.25 x 0.4608 = 0.88 >= 0.64;
// roof 0.35 -> 1/3.02719 = 0.33 <= 0.46, fRsi 0.92; floor 0.45 -> 1/2.39226 = 0.42 <= 0.62;
// window 1.76 <= 3.10 and 9 <= 27.
TEST_F(RequisitosExtremoAExtremo, InsulatedRoomComplies) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n";
    s.ventanas = VentanaBuena();
    Ejecutar(Edificio(s));
    EXPECT_EQ("CUMPLE", resultados_);
    EXPECT_EQ(std::string("CUMPLE\r\n") + kTiempo, log_);
}

// Element order in the room: the south wall's windows, the exterior walls in text order (the
// floor is one of them), then the roof.
// North wall 1.00 -> U' = 1/1.17004 = 0.8547 -> 0.85 > 0.74 (fRsi 0.79 >= 0.64);
// floor 0.80 -> 1/1.42004 = 0.7042 -> 0.70 > 0.62; roof 0.60 -> 1/1.83671 = 0.5445 -> 0.54 > 0.46
// (fRsi 0.86). Floors get no condensation check of their own.
TEST_F(RequisitosExtremoAExtremo, TransmittancesAboveTheirLimits) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n";
    s.uMuroNorte = "1.00";
    s.uSuelo = "0.80";
    s.uCubierta = "0.60";
    s.ventanas = VentanaBuena();
    Ejecutar(Edificio(s));
    EXPECT_EQ(Aviso("\"Muro-Norte\": U = 0.85W/m2K Ulimite = 0.74W/m2K", kMinimos) +
                  Aviso("\"Suelo\": U = 0.70W/m2K Ulimite = 0.62W/m2K", kMinimos) +
                  Aviso("\"Cubierta\": U = 0.54W/m2K Ulimite = 0.46W/m2K", kMinimos) + "NO CUMPLE",
              resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

// A south wall wholly taken by its window has no net area and so no U of its own to judge; the
// window is still checked. Walls 1.00 -> U' = 0.85 > 0.74 on the east and west walls only.
// The 4 x 2.5 window: glazed 3.84 x 2.34 = 8.9856 of 10, U = 0.10144 x 2.2 + 0.89856 x 1.6 =
// 1.66 <= 3.10; 9 <= 27.
TEST_F(RequisitosExtremoAExtremo, WallWhollyGlazedHasNoUOfItsOwn) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n";
    s.uMuro = "1.00";
    s.ventanas = Ventana({.nombre = "Cristalera",
                          .x = "0",
                          .y = "0",
                          .ancho = "4",
                          .alto = "2.5",
                          .infiltracion = "9"});
    Ejecutar(Edificio(s));
    EXPECT_EQ(Aviso("\"Muro-Este\": U = 0.85W/m2K Ulimite = 0.74W/m2K", kMinimos) +
                  Aviso("\"Muro-Oeste\": U = 0.85W/m2K Ulimite = 0.74W/m2K", kMinimos) +
                  "NO CUMPLE",
              resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

// A pool hall: the space's own hygrometry class 5 gives fRsi,min 0.90.
// Walls 0.50 -> U' 0.4608 (<= 0.74), fRsi = 0.8848 -> "0.88" < 0.90: the three walls of that
// construction condense on their surface. North wall 0.25 -> 1/4.17004 = 0.2398, fRsi 0.94;
// roof 0.20 -> 1/5.17004 = 0.1934 -> 0.19 <= 0.46, fRsi 0.95; floor 0.30 -> 0.2854 -> 0.29.
// Every bridge type whose FRSI is below 0.90 is reported once, in the defaults' order;
// ESQUINA-ENTRANTE (0.90) is not below it.
TEST_F(RequisitosExtremoAExtremo, HumidRoomCondensesOnWallsAndBridges) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n";
    s.espacio = "   CLASE-HIGROMETRIA = 5\n";
    s.uMuroNorte = "0.25";
    s.uCubierta = "0.20";
    s.uSuelo = "0.30";
    s.ventanas = VentanaBuena();
    Ejecutar(Edificio(s));
    const auto puente = [](const char* nombre, const char* frsi) {
        return Aviso(std::string("\"") + nombre + "\": fRsi = " + frsi + " fRsi_minimo = 0.90",
                     kPuentes);
    };
    EXPECT_EQ(Aviso("\"Muro-Sur\": fRsi = 0.88 fRsi_minimo = 0.90", kSuperficiales) +
                  Aviso("\"Muro-Este\": fRsi = 0.88 fRsi_minimo = 0.90", kSuperficiales) +
                  Aviso("\"Muro-Oeste\": fRsi = 0.88 fRsi_minimo = 0.90", kSuperficiales) +
                  puente("ESQUINA-SALIENTE", "0.80") + puente("ENCUENTRO-FACHADA-TABIQUE", "0.85") +
                  puente("FRENTE-FORJADO", "0.75") + puente("ENCUENTRO-CUBIERTA", "0.70") +
                  puente("CONTORNO-HUECO", "0.65") + puente("BORDE-AISLADO", "0.80") +
                  puente("ENCUENTRO-SOLERA", "0.75") + puente("ENCUENTRO-ENTERRADO", "0.80") +
                  puente("PILAR", "0.70") + "NO CUMPLE",
              resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

// Three openings in the south wall, class 3:
// - "Ventana" 1.76 W/m2K but 50 m3/h m2 > 27: permeability;
// - "Ventana-Monolitica", single glazing 5.7 in a frame of 5.7, no INF-COEF: U = 5.70 > 3.10;
//   it takes the defaults' permeability 27, which the limit 27 admits;
// - "Puerta", INF-COEF 60: an opaque door, never judged on permeability. 0.9 x 2.1 with a 0.1
//   frame of 2.0: glazed 0.7 x 1.9 = 1.33 of 1.89, U = 0.2963 x 2.0 + 0.7037 x 1.6 = 1.72.
TEST_F(RequisitosExtremoAExtremo, LeakyWindowFailsPermeabilityAndSingleGlazingItsU) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n";
    s.ventanas = VentanaBuena("50") + VentanaMonolitica("") +
                 Ventana({.nombre = "Puerta",
                          .x = "2.7",
                          .y = "0",
                          .ancho = "0.9",
                          .alto = "2.1",
                          .marco = "0.1",
                          .conductanciaMarco = "2.0",
                          .infiltracion = "60"});
    Ejecutar(Edificio(s));
    EXPECT_EQ(Aviso("\"Ventana-Monolitica\": Uventana = 5.70W/m2K Ulimite = 3.10W/m2K", kMinimos) +
                  Aviso("\"Ventana\": Permeabilidad = 50.00 Permeabilidad_limite = 27.00",
                        kPermeabilidad) +
                  "NO CUMPLE",
              resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

// Reference longitude 45, outside +-30: the envelope variant. It reads the wall limit under the
// same key as the other variant, which zone E1 gives (0.74); of its other keys E1 gives none, so
// roofs 0.25, floors 0.32 and glazing percentages 12 / 28 / 37 are the built-in ones.
// Areas: south 10 - 1.2 - 0.6 = 8.2, east 12.5, north 10, west 12.5: A_m = 43.2. Windows:
// "Ventana" 1.2 m2 of U 1.763 (kind 3), the single glazing 0.6 m2 of U 5.7 (kind 1): A_v = 1.8.
// Walls family: 0.4608 -> 0.46 (three times, listed once), north 0.8547 -> 0.85; roofs 0.19;
// floors 0.29.
// Kind 1: P = 0.6 / 45 x 100 = 1.33, S = 0.6 / 0.018 = 33.3, M = 33.3 x 12 % = 4.0.
// Kind 3: P = 1.2 / 45 x 100 = 2.67, S = 66.7, M = 66.7 x 37 % = 24.7.
// Both percentages within their maxima, so no weighted U is judged ("UPONDERADA = 0").
// The single glazing is not judged on its own in this variant; the north wall is, in the wall
// form, and its family maximum once more in the summary.
TEST_F(RequisitosExtremoAExtremo, EnvelopeVariantWritesItsSummaryToTheLog) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n   LONGITUD-DE-REFERENCIA = 45\n";
    s.uMuroNorte = "1.00";
    s.uCubierta = "0.20";
    s.uSuelo = "0.30";
    s.ventanas = VentanaBuena() + VentanaMonolitica("9");
    Ejecutar(Edificio(s));
    EXPECT_EQ(
        Aviso("\"Muro-Norte\": U = 0.85W/m2K U m\xE1ximo permitido muros = 0.74W/m2K", kMinimos) +
            Aviso("Transmitancia T\xE9rmica de muros: 0.85 W/m2K M\xE1xima permitida: "
                  "0.74 W/m2K",
                  kMinimos) +
            "NO CUMPLE",
        resultados_);
    EXPECT_EQ(std::string("$\r\n"
                          "UMUROS = ( 0.46 , 0.85 )\r\n"
                          "UMUROS-MAXIMA = 0.74\r\n"
                          "UTECHUMBRES = ( 0.19 )\r\n"
                          "UTECHUMBRES-MAXIMA = 0.25\r\n"
                          "UPISOS = ( 0.29 )\r\n"
                          "UPISOS-MAXIMA = 0.32\r\n"
                          "UPONDERADA = 0\r\n"
                          "UPONDERADA-MAXIMA = 0\r\n"
                          "PORCENTAJE-MONOLITICO = 1\r\n"
                          "PORCENTAJE-MONOLITICO-MAXIMO = 4\r\n"
                          "PORCENTAJE-HERMETICO = 0\r\n"
                          "PORCENTAJE-HERMETICO-MAXIMO = 0\r\n"
                          "PORCENTAJE-HERMETICO-BE = 3\r\n"
                          "PORCENTAJE-HERMETICO-BE-MAXIMO = 25\r\n"
                          "NO CUMPLE\r\n") +
                  kTiempo,
              log_);
}

// The same variant with a shop window of single glazing, 3.6 x 1.6 = 5.76 m2 of U 5.70, and all
// walls of 0.50. A_m = (10 - 5.76) + 12.5 + 10 + 12.5 = 39.24, A_v = 5.76, A_t = 45.
// Kind 1: P = 5.76 / 45 x 100 = 12.8 > M = 100 x 12 % = 12: the percentages fail. The weighted U
// is then written: H = 39.24 / 2.17004 + 5.76 x 5.7 = 18.083 + 32.832 = 50.915, U_w = 1.13,
// against the built-in limit 0 (E1 gives none), so the windows are not judged as a whole and the
// failing weighted U is reported before the percentage.
TEST_F(RequisitosExtremoAExtremo, EnvelopeVariantJudgesTheGlazingPercentages) {
    Sala s;
    s.parametros = "   CLASE-HIGROMETRIA = 3\n   LONGITUD-DE-REFERENCIA = -45\n";
    s.uCubierta = "0.20";
    s.uSuelo = "0.30";
    s.ventanas = Ventana({.nombre = "Escaparate",
                          .x = "0.2",
                          .y = "0.5",
                          .ancho = "3.6",
                          .alto = "1.6",
                          .vidrio = "Monolitico-6",
                          .marco = "0.05",
                          .conductanciaMarco = "5.7",
                          .infiltracion = "9"});
    Ejecutar(Edificio(s));
    EXPECT_EQ(Aviso("Transmitancia T\xE9rmica ponderada: 1.13 W/m2K M\xE1xima permitida: 0.00 "
                    "W/m2K",
                    kMinimos) +
                  Aviso("Porcentaje de ventanas proyecto vidrio monol\xEDtico: 13% M\xE1ximo "
                        "permitido: 12%",
                        kMinimos) +
                  "NO CUMPLE",
              resultados_);
    EXPECT_EQ(std::string("$\r\n"
                          "UMUROS = ( 0.46 )\r\n"
                          "UMUROS-MAXIMA = 0.74\r\n"
                          "UTECHUMBRES = ( 0.19 )\r\n"
                          "UTECHUMBRES-MAXIMA = 0.25\r\n"
                          "UPISOS = ( 0.29 )\r\n"
                          "UPISOS-MAXIMA = 0.32\r\n"
                          "UPONDERADA = 1.13\r\n"
                          "UPONDERADA-MAXIMA = 0.00\r\n"
                          "PORCENTAJE-MONOLITICO = 13\r\n"
                          "PORCENTAJE-MONOLITICO-MAXIMO = 12\r\n"
                          "PORCENTAJE-HERMETICO = 0\r\n"
                          "PORCENTAJE-HERMETICO-MAXIMO = 0\r\n"
                          "PORCENTAJE-HERMETICO-BE = 0\r\n"
                          "PORCENTAJE-HERMETICO-BE-MAXIMO = 0\r\n"
                          "NO CUMPLE\r\n") +
                  kTiempo,
              log_);
}

// The shipped house with its faults (data/vivienda-no-cumple.inp), zones checked in space order
// (living room, garage, bedrooms, bathroom), the bathroom's window before its wall:
// - flat roof without insulation: R = 0.025 + 0.0435 + 0.0727 + 0.1087 + 0.0263 = 0.2762,
//   U' = 1 / 0.4462 = 2.24 > 0.46 and fRsi = 1 - 0.25 x 2.241 = 0.44 < 0.64, on both roofs;
// - single glazing in a frame of 5.7: U = 5.70 > 3.10; INF-COEF 50 > 27;
// - north facade of the bathroom, mineral wool (vapour factor 1) behind the brick leaf: in
//   January the brick|wool interface is at 2.6 + 17.4 x 0.2397 / 2.6736 = 4.16 C (saturation
//   822 Pa) while the vapour profile gives 633 + 652 x 1.30 / 2.20 = 1019 Pa; the interface
//   gathers (1286 - 822) / 0.90 - (822 - 633) / 1.30 > 0, and a layer of conductivity below 0.1
//   that gathers water in some month fails.
TEST_F(RequisitosExtremoAExtremo, FaultyVariantOfTheSampleHouseFailsInFourCategories) {
    Ejecutar(Bytes(fs::path(AT_DATA_DIR) / "vivienda-no-cumple.inp"));
    EXPECT_EQ(
        Aviso("\"Cubierta-Dormitorios\": U = 2.24W/m2K Ulimite = 0.46W/m2K", kMinimos) +
            Aviso("\"Ventana-Bano\": Uventana = 5.70W/m2K Ulimite = 3.10W/m2K", kMinimos) +
            Aviso("\"Cubierta-Bano\": U = 2.24W/m2K Ulimite = 0.46W/m2K", kMinimos) +
            Aviso("\"Cubierta-Dormitorios\": fRsi = 0.44 fRsi_minimo = 0.64", kSuperficiales) +
            Aviso("\"Cubierta-Bano\": fRsi = 0.44 fRsi_minimo = 0.64", kSuperficiales) +
            Aviso("\"Fachada-Norte-Bano\"", "CONDENSACIONES INTERSTICIALES") +
            Aviso("\"Ventana-Bano\": Permeabilidad = 50.00 Permeabilidad_limite = 27.00",
                  kPermeabilidad) +
            "NO CUMPLE",
        resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

// The floor as a slab on the ground at Z = 0 (checked after the roof), no edge insulation given.
// Its layers: ground 1.0 / 2.0 = 0.5 and 1 / U-VALUE; then D = 1.5 and RA = 1 / U-VALUE, Rf = 0.
// Slab: B' = 20 / 4.5 = 2.222, U' = 0.9 x 0.6366 x (ln(3.7857 / 0.295) - ln(2.6512 / 0.295) +
// ln((2.6512 + RA) / (0.295 + RA))). Edge: D = 1, RA = 1 / U-VALUE, 1.2732 x ln((1.8658 + RA) /
// (0.295 + RA)).
// - 0.50: RA = 2, slab 0.5729 x (2.5520 - 2.1958 + 0.7064) = 0.61 <= 0.62, edge 0.66 <= 0.74;
// - 0.80: RA = 1.25, slab 0.5729 x (2.5520 - 2.1958 + 0.9263) = 0.73 > 0.62, edge 1.2732 x
//   ln 2.0167 = 0.89 > 0.74.
TEST_F(RequisitosExtremoAExtremo, SlabOnTheGroundAndItsEdgeInsulation) {
    struct Caso {
        const char* uSolera;
        std::string resultados;
        const char* desenlace;  // the log's outcome line
    };
    const Caso casos[] = {
        {"0.50", "CUMPLE", "CUMPLE\r\n"},
        {"0.80",
         Aviso("\"Suelo\": U = 0.73W/m2K Ulimite = 0.62W/m2K", kMinimos) +
             Aviso("\"Aislamiento Perimetral de la Solera\": U = 0.89W/m2K Ulimite = "
                   "0.74W/m2K",
                   kMinimos) +
             "NO CUMPLE",
         "NO CUMPLE\r\n"},
    };
    for (const Caso& c : casos) {
        Sala s;
        s.parametros = "   CLASE-HIGROMETRIA = 3\n";
        s.uSuelo = c.uSolera;
        s.solera = true;
        s.ventanas = VentanaBuena();
        Ejecutar(Edificio(s));
        EXPECT_EQ(c.resultados, resultados_) << c.uSolera;
        EXPECT_EQ(std::string(c.desenlace) + kTiempo, log_) << c.uSolera;
    }
}

// A habitable room (x 0..4) and a non-habitable store (x 4..8), 5 m deep and 2.5 m high, with no
// wall on their shared edge: the engine generates a partition there (U-VALUE 1.00 of the
// defaults, 5 x 2.5 = 12.5 m2) and judges it with its U reduced by the store's factor.
// Films h_i = 7.69: UA(h_i, h_i) = 12.5 / (1 + 2 x 0.130039) = 9.92003; it stands in both zones'
// tables, so H_iu = 2 x 9.92003 x 0.5 = 9.92003.
// Store envelope, U 5.00 everywhere: U' = 1 / (0.2 + 0.04 + 0.130039) = 2.702418 over
// 10 + 12.5 + 10 (walls) + 20 (roof) + 20 (floor) = 72.5 m2 -> 195.9253 W/K; 2 air changes,
// 20 m2, 2.5 m high, slab 0.3: 0.34 x 2 x 20 x 2.2 + 0.34 x 2 x 20 = 43.52 W/K.
// b = 239.4453 / (9.92003 + 239.4453) = 0.960219. The partition's U 0.793602 rounds to 0.79;
// 0.79 x 0.960219 = 0.7586 -> 0.76 > 0.74 (vertical: the wall limit). Walls are numbered from 0,
// so after five per space the partition is number 10; it lies between zones 0 and 1. The store's
// own walls are judged from no habitable zone.
TEST_F(RequisitosExtremoAExtremo, PartitionTowardsAnUnheatedStoreIsReduced) {
    const std::string entrada =
        "$ Sala y trastero\n"
        "\"Parametros\" = BUILD-PARAMETERS\n   CLASE-HIGROMETRIA = 3\n   ..\n"
        "\"Uso\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 0.63\n   ..\n"
        "\"Uso-Trastero\" = SPACE-CONDITIONS\n   AIR-CHANGES/HR = 2.0\n   ..\n"
        "\"Calefaccion\" = SYSTEM-CONDITIONS\n   ..\n"
        "\"Muro-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.50\n   ..\n"
        "\"Cubierta-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.35\n   ..\n"
        "\"Suelo-Prueba\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 0.45\n   ..\n"
        "\"Sin-Aislar\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 5.00\n   ..\n"
        "\"Planta-8x5\" = POLYGON\n"
        "   V1 = ( 0, 0 )\n   V2 = ( 8, 0 )\n   V3 = ( 8, 5 )\n   V4 = ( 0, 5 )\n   ..\n"
        "\"Planta-4x5\" = POLYGON\n"
        "   V1 = ( 0, 0 )\n   V2 = ( 4, 0 )\n   V3 = ( 4, 5 )\n   V4 = ( 0, 5 )\n   ..\n"
        "\"Planta\" = FLOOR\n   Z = 0\n   SPACE-HEIGHT = 2.5\n   POLYGON = \"Planta-8x5\"\n   ..\n"
        "\"Sala\" = SPACE\n   POLYGON = \"Planta-4x5\"\n   X = 0\n   Y = 0\n"
        "   SPACE-CONDITIONS = \"Uso\"\n   SYSTEM-CONDITIONS = \"Calefaccion\"\n   ..\n"
        "\"Sala-Sur\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n"
        "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n"
        "\"Sala-Norte\" = EXTERIOR-WALL\n   LOCATION = SPACE-V3\n"
        "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n"
        "\"Sala-Oeste\" = EXTERIOR-WALL\n   LOCATION = SPACE-V4\n"
        "   CONSTRUCTION = \"Muro-Prueba\"\n   ..\n"
        "\"Sala-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n"
        "   CONSTRUCTION = \"Suelo-Prueba\"\n   ..\n"
        "\"Sala-Cubierta\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Cubierta-Prueba\"\n   "
        "..\n"
        "\"Trastero\" = SPACE\n   POLYGON = \"Planta-4x5\"\n   X = 4\n   Y = 0\n   TYPE = "
        "UNHABITED\n"
        "   SPACE-CONDITIONS = \"Uso-Trastero\"\n"
        "   SYSTEM-CONDITIONS = NO-ACONDICIONADO-POR-DEFECTO\n   ..\n"
        "\"Trastero-Sur\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1\n"
        "   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"
        "\"Trastero-Este\" = EXTERIOR-WALL\n   LOCATION = SPACE-V2\n"
        "   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"
        "\"Trastero-Norte\" = EXTERIOR-WALL\n   LOCATION = SPACE-V3\n"
        "   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"
        "\"Trastero-Suelo\" = EXTERIOR-WALL\n   LOCATION = BOTTOM\n"
        "   CONSTRUCTION = \"Sin-Aislar\"\n   ..\n"
        "\"Trastero-Cubierta\" = ROOF\n   LOCATION = TOP\n   CONSTRUCTION = \"Sin-Aislar\"\n   "
        "..\n";
    Ejecutar(entrada);
    EXPECT_EQ(
        Aviso("PARTICION-010-E000-E001: U = 0.76W/m2K Ulimite = 0.74W/m2K", kMinimos) + "NO CUMPLE",
        resultados_);
    EXPECT_EQ(std::string("NO CUMPLE\r\n") + kTiempo, log_);
}

}  // namespace
