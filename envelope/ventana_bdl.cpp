// The window's block: the reader, the project form and the geometry form.

#include <algorithm>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/numeros_no_leidos.h"
#include "common/valores_bdl.h"
#include "common/valores_no_tomados.h"
#include "envelope/ancho_marco.h"
#include "envelope/librerias_ventana.h"
#include "envelope/lineas_bdl.h"
#include "envelope/ventana.h"
#include "platform/numeros.h"

namespace {

// Winter and summer transmissivity, then winter and summer conductance.
constexpr std::size_t kCoeficientes = 4;

// 24 blanks, the key padded as the block lays it out ("X              = ") and the value.
void Linea(std::ostream& salida, std::string_view clave, std::string_view valor) {
    salida << std::string(24, ' ') << clave << valor << '\n';
}

void Linea(std::ostream& salida, std::string_view clave, float valor) {
    Linea(salida, clave, Real14(valor));
}

// Headers are indented 18 blanks and keys 24, so the keys stand under their object.
void Cabecera(std::ostream& salida, std::string_view nombre, std::string_view palabra) {
    salida << std::string(18, ' ') << Entrecomillado(nombre) << " = " << palabra << '\n';
}

void Fin(std::ostream& salida) {
    salida << std::string(24, ' ') << "..\n";
}

// Fixed notation with six decimals, so 0.75 is written as 0.750000.
std::string Decimal(float valor) {
    return plataforma::FormatoC("%f", static_cast<double>(valor));
}

// The glazed part cannot be smaller than nothing, whatever the frame.
float Acristalado(float medida, float marco) {
    // The frame takes its width from both sides: a measure of 1.0 with a frame of 0.1 leaves 0.8,
    // while 0.15 with the same frame gives 0 instead of -0.05.
    return std::max(0.0F, medida - 2.0F * marco);
}

}  // namespace

// --- Reader -------------------------------------------------------------------------------------

void Ventana::LeerDeBDL(LeerBDL& lector) {
    // Blue marks what came from the project text, as opposed to the initial green.
    colorNombre = kColorAzul;
    const LeerBDL* l = &lector;
    LeerRealBDL(l, "X ", x, colorX);
    LeerRealBDL(l, "Y ", y, colorY);
    LeerRealBDL(l, "SETBACK ", retranqueo, colorRetranqueo);
    // An opening has a size: one of zero, below it or beyond the property's maximum is reported
    // and the default kept. The leading blank keeps LAMAS-WIDTH and FRAME-WIDTH from answering.
    constexpr RangoBDL kLado{0.0, 999.0, true};
    // The range reader does not handle colours, so blue is set here, and only when it returns 0.
    if (LeerRealEnRango(lector, "HEIGHT ", altura, kLado) == 0) {
        colorAltura = kColorAzul;
    }
    if (LeerRealEnRango(lector, " WIDTH ", anchura, kLado) == 0) {
        colorAnchura = kColorAzul;
    }
    LeerTextoBDL(l, "GAP ", hueco, colorHueco);
    LeerCoeficientes(lector);
    // The closing blank is part of the key: it keeps OVERHANG-A from answering to OVERHANG-ANGLE.
    LeerRealBDL(l, "OVERHANG-A ", longOA, colorLongOA);
    LeerRealBDL(l, "OVERHANG-B ", longOB, colorLongOB);
    LeerRealBDL(l, "OVERHANG-W ", longOW, colorLongOW);
    LeerRealBDL(l, "OVERHANG-D ", longOD, colorLongOD);
    LeerRealBDL(l, "OVERHANG-ANGLE ", angulo, colorAngulo);
    LeerRealBDL(l, "LEFT-FIN-A ", longLA, colorLongLA);
    LeerRealBDL(l, "LEFT-FIN-B ", longLB, colorLongLB);
    LeerRealBDL(l, "LEFT-FIN-H ", longLH, colorLongLH);
    LeerRealBDL(l, "LEFT-FIN-D ", longLD, colorLongLD);
    LeerRealBDL(l, "RIGHT-FIN-A ", longRA, colorLongRA);
    LeerRealBDL(l, "RIGHT-FIN-B ", longRB, colorLongRB);
    LeerRealBDL(l, "RIGHT-FIN-H ", longRH, colorLongRH);
    LeerRealBDL(l, "RIGHT-FIN-D ", longRD, colorLongRD);
    LeerTextoBDL(l, "POSITION-LAMAS ", tipoLama, colorTipoLama);
    LeerRealBDL(l, "LAMAS-WIDTH ", anchoLama, colorAnchoLama);
    LeerRealBDL(l, "LAMAS-DISTANCE ", distanciaLama, colorDistanciaLama);
    LeerRealBDL(l, "LAMAS-ANGLE ", anguloLama, colorAnguloLama);
    LeerRealBDL(l, "LAMAS-TRANSMISIVITY ", transmisividadLama, colorTransmisividadLama);
    LeerRealBDL(l, "LAMAS-REFLECTIVITY ", reflectividadLama, colorReflectividadLama);
    // The load takes the frame and the air permeability from the opening type; the engine reads
    // them, and the surface films, from this block.
    static constexpr NumeroNoLeido kDelMotor[] = {
        {"FRAME-WIDTH "}, {"FRAME-CONDUCT "}, {"FRAME-ABS "}, {"INF-COEF "},
        {"HCEXT "},       {"HREXT "},         {"HCINT "},     {"HRINT "},
    };
    // These keys have no member in the window, so the reader is told about them here instead of
    // dropping them silently.
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

// Fills the four seasonal factors together from one list; they are either all replaced or all left
// alone.
void Ventana::LeerCoeficientes(const LeerBDL& lector) {
    AvisarListaMalEscrita(lector, "COEFF ");
    std::vector<float> valores;
    const int n = lector.LeerListaReales("COEFF ", valores);
    // A negative count means there is no list to take, so factors and colours stay as they were.
    if (n < 0) {
        return;
    }
    // With ( 1, 0.8, 1, 0.9, 0.5 ) the error reports 5 values, the whole list is noted as not
    // taken, and the window goes on with 1, 0.8, 1 and 0.9.
    if (static_cast<std::size_t>(n) > kCoeficientes) {
        FicheroLog::Instancia().AnadirError(tipo, Nombre + ": COEFF tiene " + std::to_string(n) +
                                                      " valores; se toman los cuatro primeros.");
        // The engine reads the list as written.
        std::string lista;
        // The first value opens the bracket and later ones add a comma; the closing bracket is
        // added when the note is made.
        for (const float valor : valores) {
            lista += (lista.empty() ? "( " : ", ") +
                     plataforma::FormatoC("%g", static_cast<double>(valor));
        }
        AnotarValorNoTomado({ObjetoDelBloque(lector), "COEFF", lista + " )"});
    }
    // A short list: the factors it does not give are 0.
    valores.resize(std::max(valores.size(), kCoeficientes), 0.0F);
    // Winter comes before summer, and EscribirBDL must write the same order or a saved project
    // would swap the seasons. A list of ( 1, 0.5 ) sets both conductance factors to 0, not to
    // their initial 1.
    transmisividadInvierno = valores[0];
    transmisividadVerano = valores[1];
    conductanciaInvierno = valores[2];
    conductanciaVerano = valores[3];
    colorTransmisividadInvierno = colorTransmisividadVerano = colorConductanciaInvierno =
        colorConductanciaVerano = kColorAzul;
}

// --- Writers ------------------------------------------------------------------------------------

float Ventana::AnchoDeMarco(const ObjetoBase* tipoHueco) const {
    // The percentage belongs to the opening type but the size to the window, so windows sharing a
    // type can have frames of different widths.
    float porcentaje = 0.0F;
    if (tipoHueco != nullptr) {
        tipoHueco->ObtenerReal("Porcentaje", porcentaje);
    }
    return AnchoMarcoUniforme(anchura, altura, porcentaje);
}

// "Otro" does not identify a glazing by itself, so the opening type's name is added: glazing
// "Otro" in type "H1" is written as "Otro_H1", in quotes.
std::string Ventana::NombreAcristalamiento(const ObjetoBase& tipoHueco) const {
    std::string nombre;
    tipoHueco.ObtenerTexto("Acristalamiento", nombre);
    if (nombre == "Otro") {
        nombre += "_" + hueco;
    }
    return Entrecomillado(nombre);
}

// Shared by both WINDOW forms. Every line is written even when its value is 0, and the keys must
// stay those LeerDeBDL looks for.
void Ventana::EscribirSombras(std::ostream& salida) const {
    Linea(salida, "OVERHANG-A     = ", longOA);
    Linea(salida, "OVERHANG-B     = ", longOB);
    Linea(salida, "OVERHANG-W     = ", longOW);
    Linea(salida, "OVERHANG-D     = ", longOD);
    Linea(salida, "OVERHANG-ANGLE = ", angulo);
    Linea(salida, "LEFT-FIN-A     = ", longLA);
    Linea(salida, "LEFT-FIN-B     = ", longLB);
    Linea(salida, "LEFT-FIN-H     = ", longLH);
    Linea(salida, "LEFT-FIN-D     = ", longLD);
    Linea(salida, "RIGHT-FIN-A    = ", longRA);
    Linea(salida, "RIGHT-FIN-B    = ", longRB);
    Linea(salida, "RIGHT-FIN-H    = ", longRH);
    Linea(salida, "RIGHT-FIN-D    = ", longRD);
}

// Values are written as entered, for the whole opening including its frame; EscribirBDLGeometria
// is the one that subtracts the frame.
void Ventana::EscribirBDL(std::ostream& salida) {
    ComprobarDefinicion();
    const bool conLamas = tipoLama != "Ninguno";
    Cabecera(salida, Nombre, "WINDOW");
    Linea(salida, "X              = ", x);
    Linea(salida, "Y              = ", y);
    // A louvre screen replaces the setback in this form: a retranqueo of 0.2 is written as 0 while
    // tipoLama is not "Ninguno". The member keeps its 0.2.
    Linea(salida, "SETBACK        = ", conLamas ? 0.0F : retranqueo);
    Linea(salida, "HEIGHT         = ", altura);
    Linea(salida, "WIDTH          = ", anchura);
    Linea(salida, "GAP            = ", Entrecomillado(hueco));
    Linea(salida, "COEFF = ",
          "( " + Decimal(transmisividadInvierno) + ", " + Decimal(transmisividadVerano) + ", " +
              Decimal(conductanciaInvierno) + ", " + Decimal(conductanciaVerano) + ")");
    // Without the opening type in the library, the glass, frame and permeability lines are left
    // out, while GAP above still names the type.
    if (const ObjetoBase* tipoHueco = SuHueco()) {
        Linea(salida, "GLASS-TYPE     = ", NombreAcristalamiento(*tipoHueco));
        Linea(salida, "FRAME-WIDTH   = ", AnchoDeMarco(tipoHueco));
        // A frame missing from the library drops only its conductance and absorptivity; the width
        // comes from the percentage and does not need it.
        if (const ObjetoBase* marco = BuscarMarcoProyecto(TextoDelHueco("Marco"))) {
            float conductanciaMarco = 0.0F;
            float absortividadMarco = 0.0F;
            marco->ObtenerReal("frameConduct", conductanciaMarco);
            marco->ObtenerReal("frameAbs", absortividadMarco);
            Linea(salida, "FRAME-CONDUCT = ", conductanciaMarco);
            Linea(salida, "FRAME-ABS     = ", absortividadMarco);
        }
        float permeabilidad = 0.0F;
        tipoHueco->ObtenerReal("Permeabilidad", permeabilidad);
        Linea(salida, "INF-COEF       = ", permeabilidad);
    }
    EscribirSombras(salida);
    // The louvre keys appear only with a screen, so a plain window's block has none of them.
    if (conLamas) {
        Linea(salida, "POSITION-LAMAS      = ", tipoLama);
        Linea(salida, "LAMAS-WIDTH         = ", anchoLama);
        Linea(salida, "LAMAS-DISTANCE      = ", distanciaLama);
        Linea(salida, "LAMAS-ANGLE         = ", anguloLama);
        Linea(salida, "LAMAS-TRANSMISIVITY = ", transmisividadLama);
        Linea(salida, "LAMAS-REFLECTIVITY  = ", reflectividadLama);
    }
    Fin(salida);
}

void Ventana::EscribirBDLGeometria(std::ostream& salida) {
    ComprobarDefinicion();
    const ObjetoBase* tipoHueco = SuHueco();
    // Half of the frame reduction shifts the origin and both halves shrink the size. With x 1,
    // anchura 2 and a frame of 0.1, X is 1.1 and WIDTH 1.8, so the glass spans 1.1 to 2.9 inside
    // an opening from 1 to 3.
    const float marco = AnchoDeMarco(tipoHueco);
    // Stays false when the type is missing, so an undefined opening is written as a window.
    bool puerta = false;
    if (tipoHueco != nullptr) {
        tipoHueco->ObtenerLogico("esPuerta", puerta);
    }
    if (puerta) {
        // A door's opening type names the door's construction in its frame text.
        Cabecera(salida, Nombre, "DOOR");
        Linea(salida, "CONSTRUCTION     = ", Entrecomillado(TextoDelHueco("Marco")));
        Linea(salida, "X              = ", x + marco);
        Linea(salida, "HEIGHT         = ", Acristalado(altura, marco));
        Linea(salida, "WIDTH          = ", Acristalado(anchura, marco));
        Fin(salida);
        // A door ends here: its block has no Y, setback, glass or shading lines.
        return;
    }
    Cabecera(salida, Nombre, "WINDOW");
    Linea(salida, "X              = ", x + marco);
    Linea(salida, "Y              = ", y + marco);
    // Unlike EscribirBDL, this form writes the setback even with louvres.
    Linea(salida, "SETBACK        = ", retranqueo);
    Linea(salida, "HEIGHT         = ", Acristalado(altura, marco));
    Linea(salida, "WIDTH          = ", Acristalado(anchura, marco));
    if (tipoHueco != nullptr) {
        Linea(salida, "GLASS-TYPE     = ", NombreAcristalamiento(*tipoHueco));
        if (ObjetoBase* marcoLibreria = BuscarMarcoProyecto(TextoDelHueco("Marco"))) {
            // The width must be set before the frame writes itself, because the frame's own lines
            // use it. The library item is shared, so it keeps the width of the last window written
            // and each window has to set it again.
            marcoLibreria->PonerReal("frameWidth", marco);
            marcoLibreria->EscribirBDLCalculo(salida);
        }
    }
    EscribirSombras(salida);
    Fin(salida);
}
