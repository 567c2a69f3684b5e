// The floor's FLOOR block: its reader and its two writers.

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/mensajes_numerados.h"
#include "common/texto_coordenada.h"
#include "common/valores_bdl.h"
#include "model/planta.h"
#include "model/revision_plantas.h"
#include "platform/numeros.h"

namespace {

using plataforma::FormatoC;

constexpr RangoBDL kAltura{0.0, 100.0, true};
// A floor height of 0 says "as high as its spaces" to the short form.
constexpr RangoBDL kAlturaPlanta{0.0, 100.0};
constexpr RangoBDL kMultiplicador{1.0, 100.0};

// Seven significant digits, about what a float holds, right-aligned in 14 columns: 3.5 gets eleven
// spaces before it.
std::string Real14(float valor) {
    return FormatoC("%14.7g", static_cast<double>(valor));
}

}  // namespace

// Colours record which keys the block held, and EscribirBDL relies on them to write back the
// optional ones. The readers used here return 0 when they have taken a value.
void Planta::LeerDeBDL(LeerBDL& lector) {
    const LeerBDL* l = &lector;
    colorNombre = kColorAzul;

    std::string poligono;
    if (lector.LeerTexto("POLYGON =", poligono) == 0) {
        // The name is kept without quotes, as the polygon library is searched by it; the writers
        // put them back.
        QuitarComillas(poligono);
        nombrePoligono = poligono;
        colorNombrePoligono = kColorAzul;
    } else {
        nombrePoligono = "DEFECTO POLIGONO";
        colorNombrePoligono = kColorVerde;
    }

    // A space height that cannot be taken is as absent: 0, which the floor's check reports.
    if (LeerRealEnRango(lector, "SPACE-HEIGHT", alturaEspacios, kAltura) != 0) {
        // Without this the 3.0 a new floor starts with would remain, and ComprobarDefinicion would
        // not notice the absence.
        alturaEspacios = 0.0F;
    }
    colorAlturaEspacios = kColorAzul;

    LeerRealBDL(l, "Z ", z, colorZ);
    // Read after z, since it takes the level just read along with the text.
    zEscrita.Leer(lector, "Z ", z);
    if (LeerRealEnRango(lector, "FLOOR-HEIGHT ", alturaPlanta, kAlturaPlanta) == 0) {
        colorAlturaPlanta = kColorAzul;
    }
    if (LeerRealEnRango(lector, "SPACE-HEIGHT ", alturaEspacios, kAltura) == 0) {
        colorAlturaEspacios = kColorAzul;
    }
    if (LeerEnteroEnRango(lector, "MULTIPLIER ", multiplicador, kMultiplicador) == 0) {
        colorMultiplicador = kColorAzul;
    }
    LeerRealBDL(l, "X ", x, colorX);
    LeerRealBDL(l, "Y ", y, colorY);
    LeerRealBDL(l, "AZIMUTH ", azimut, colorAzimut);
    LeerTextoBDL(l, "PREVIOUS ", plantaAnterior, colorPlantaAnterior);
    // The block may have named another previous floor, so the revision moves once all keys are in.
    AvanzarRevisionPlantas();
}

void Planta::ComprobarDefinicion() {
    // The branches exclude each other: a floor without spaces is reported for that alone, even if
    // its space height is also 0.
    if (NumeroHijos() == 0) {
        FicheroLog::Instancia().PonerEstado(tipo, "mal");
        FicheroLog::Instancia().AnadirError(tipo,
                                            Nombre + ": no tiene definido ning\xFAn espacio.");
    } else if (alturaEspacios == 0.0F) {
        FicheroLog::Instancia().PonerEstado(tipo, "mal");
        Error::Instancia().FormatearEnElemento(tipo, Nombre,
                                               "La altura de los espacios no ha sido indicada.");
    } else {
        FicheroLog::Instancia().PonerEstado(tipo, "bien");
    }
}

void Planta::EscribirBDL(std::ostream& salida) {
    salida << "\"" << Nombre << "\" = FLOOR\n";
    // The check only logs and reports. A floor that fails it is still written in full.
    ComprobarDefinicion();
    // Green means neither read nor set, so the key is left out. The offset avoids Real14, whose
    // seven digits would turn 4000123.45 into 4000123.
    if (colorX != kColorVerde) {
        salida << "      X             = " << TextoCoordenada(x, 14) << "\n";
    }
    if (colorY != kColorVerde) {
        salida << "      Y             = " << TextoCoordenada(y, 14) << "\n";
    }
    if (colorZ != kColorVerde) {
        salida << "      Z             =  " << Real14(z) << "\n";
    }
    if (colorAzimut != kColorVerde) {
        salida << "      AZIMUTH       = " << Real14(azimut) << "\n";
    }
    // From here on the keys are written whatever their colour, except the multiplier.
    salida << "      POLYGON       =  \"" << nombrePoligono << "\"\n";
    salida << "      FLOOR-HEIGHT  = " << Real14(alturaPlanta) << "\n";
    salida << "      SPACE-HEIGHT  = " << Real14(alturaEspacios) << "\n";
    if (colorMultiplicador != kColorVerde) {
        salida << "      MULTIPLIER    = " << std::to_string(multiplicador) << "\n";
    }
    salida << "      SHAPE         =  " << forma << "\n";
    salida << "      PREVIOUS      =  \"" << plantaAnterior << "\"\n";
    salida << "      ..\n";
}

void Planta::EscribirBDLGeometria(std::ostream& salida) {
    // Stays 0 for a floor without a parent.
    float anguloEdificio = 0.0F;
    if (ObtenerPadre() != nullptr) {
        ObtenerPadre()->ObtenerReal("Ángulo", anguloEdificio);
    }
    salida << "\"" << Nombre << "\" = FLOOR\n";
    ComprobarDefinicion();
    salida << "      Z             =  " << Real14(z) << "\n";
    salida << "      AZIMUTH       = " << Real14(anguloEdificio) << "\n";
    salida << "      POLYGON       =  \"" << nombrePoligono << "\"\n";
    // A floor height of 0 gives way to the space height: 0 and 2.7 write 2.7. The stored value
    // does not change.
    salida << "      FLOOR-HEIGHT  = "
           << Real14(alturaPlanta == 0.0F ? alturaEspacios : alturaPlanta) << "\n";
    salida << "      MULTIPLIER    = " << std::to_string(multiplicador) << "\n";
    salida << "      ..\n";
}
