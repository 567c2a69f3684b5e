// Reading the space's SPACE block.

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "common/valores_bdl.h"
#include "model/espacio.h"
#include "model/origen_espacio.h"

namespace {

// A height above zero; a multiplier as the "Repetidor" property takes it.
constexpr RangoBDL kAltura{0.0, 100.0, true};
constexpr RangoBDL kMultiplicador{1.0, 1000.0};
// The height a space or a floor takes when none is given.
constexpr float kAlturaPorDefecto = 3.0F;

float AlturaPorDefecto(const ObjetoBase* planta) {
    for (const char* nombre : {"AlturaEspacios", "AlturaPlanta"}) {
        float altura = 0.0F;
        if (planta != nullptr) {
            planta->ObtenerReal(nombre, altura);
        }
        if (kAltura.Contiene(altura)) {
            return altura;
        }
    }
    return kAlturaPorDefecto;
}

}  // namespace

void Espacio::LeerDeBDL(LeerBDL& lector) {
    const LeerBDL* l = &lector;
    PropiedadColor sinColor = kColorVerde;  // for the values that keep no colour
    colorNombre = kColorAzul;

    std::string poligono;
    if (lector.LeerTexto("POLYGON =", poligono) == 0) {
        QuitarComillas(poligono);
        nombrePoligono = poligono;
        colorNombrePoligono = kColorAzul;
    } else {
        nombrePoligono = "Ninguno";
        colorNombrePoligono = kColorVerde;
    }

    nombreBDL = "Ninguno";
    LeerTextoBDL(l, "LONG-NAME ", nombreBDL, sinColor);
    if (nombreBDL != "Ninguno") {
        std::string corto = Nombre;
        CambiarNombre(std::move(nombreBDL));
        nombreBDL = std::move(corto);
    } else {
        nombreBDL = Nombre;
    }

    if (LeerEnteroEnRango(lector, "MULTIPLIER ", multiplicador, kMultiplicador) == 0) {
        colorMultiplicador = kColorAzul;
    }
    LeerTextoBDL(l, " TYPE ", tipoEspacio, colorTipoEspacio);
    if (tipoEspacio == "CONDITIONED") {
        tipoEspacio = "Acondicionado";
    } else if (tipoEspacio == "UNHABITED") {
        tipoEspacio = "No habitable";
    } else {
        // The engine reads the word as written, not as the unconditioned space taken here.
        if (colorTipoEspacio != kColorVerde && tipoEspacio != "UNCONDITIONED") {
            AvisarPalabraDesconocida(lector, " TYPE ", "CONDITIONED, UNCONDITIONED y UNHABITED",
                                     "UNCONDITIONED");
        }
        tipoEspacio = "No acondicionado";
    }
    LeerEnteroBDL(l, "MULTIPLIED ", multiplicado, sinColor);
    if (multiplicado == 1) {
        tipoEspacio = "Multiplicado";
    }

    LeerTextoBDL(l, "SPACE-TYPE ", condicionOperacion, colorCondicionOperacion);
    if (!condicionOperacion.empty() && condicionOperacion.front() == '#') {
        condicionOperacion.erase(0, 1);
    }
    LeerTextoBDL(l, "SPACE-CONDITIONS ", condicionesEspacio, sinColor);
    LeerTextoBDL(l, "SYSTEM-CONDITIONS ", condicionesSistema, sinColor);

    std::string ubicacion;
    PropiedadColor colorUbicacion = kColorVerde;
    LeerTextoBDL(l, "LOCATION ", ubicacion, colorUbicacion);
    if (colorUbicacion == kColorAzul) {
        origen = OrigenLeido(ubicacion);
        colorOrigen = kColorAzul;
    }

    LeerRealBDL(l, "FLOOR-WEIGHT ", plantaPesada, colorPlantaPesada);
    LeerEnteroBDL(l, "PILLARS-NUMBERS ", pilares, colorPilares);

    // Without a value of their own (or with one that is no number, or, for an offset, beyond
    // the map) the space lies at the floor's origin and level.
    const auto leerOCero = [&](auto& valor, PropiedadColor& color, int leido) {
        if (leido == 0) {
            color = kColorAzul;
        } else {
            valor = 0;
            color = kColorVerde;
        }
    };
    leerOCero(x, colorX, LeerCoordenadaEnMapa(lector, "X ", x));
    leerOCero(y, colorY, LeerCoordenadaEnMapa(lector, "Y ", y));
    const int leidoZ = lector.LeerReal("Z ", z);
    if (leidoZ == LeerBDL::kNoEsNumero) {
        AvisarValorNoNumerico(lector, "Z ");
    }
    leerOCero(z, colorZ, leidoZ);
    zEscrita.Leer(lector, "Z ", z);
    LeerRealBDL(l, "AZIMUTH ", azimut, colorAzimut);

    // A height that is no number or not above zero is reported and the floor's is taken: its
    // spaces' height, else its own, else the default; a space of no height would stand its walls
    // flat on its floor.
    if (LeerRealEnRango(lector, "HEIGHT ", altura, kAltura) == 0) {
        colorAltura = kColorAzul;
    } else {
        altura = AlturaPorDefecto(Planta());
        colorAltura = kColorVerde;
    }

    LeerRealBDL(l, "AREA ", area, colorArea);
    LeerRealBDL(l, "VOLUME ", volumen, colorVolumen);
    LeerTextoBDL(l, "INTERIOR-RADIATION ", radiacionInterior, colorRadiacionInterior);

    LeerEnteroBDL(l, "CLASE-HIGROMETRIA ", claseHigrometria, colorClaseHigrometria);
    higrometriaPorClase = colorClaseHigrometria != kColorVerde;
    LeerRealBDL(l, "HIGROMETRIA-G ", higrometriaG, colorHigrometriaGN);
    LeerRealBDL(l, "HIGROMETRIA-n ", higrometriaN, colorHigrometriaGN);
    higrometriaPorRitmo = colorHigrometriaGN != kColorVerde;
    LeerEnteroBDL(l, "HIGROMETRIA-HR ", humedadRelativa, colorHumedadRelativa);
    higrometriaPorHumedad = colorHumedadRelativa != kColorVerde;
    if (!higrometriaPorClase && !higrometriaPorRitmo && !higrometriaPorHumedad) {
        higrometriaPorClase = true;
    }

    LeerRealBDL(l, "POWER ", potenciaIluminacion, colorPotenciaIluminacion);
    LeerRealBDL(l, "VEEI-OBJ ", veeiObjetivo, colorVeeiObjetivo);
    LeerRealBDL(l, "VEEI-REF ", veeiReferencia, colorVeeiReferencia);
    LeerRealBDL(l, "AIR-CHANGES/HR ", renovaciones, colorRenovaciones);
    // The engine's other measure of infiltration.
    AvisarNumeroNoLeido(lector, {"INF-FLOW/AREA "});
}
