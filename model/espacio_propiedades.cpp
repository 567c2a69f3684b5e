// The space's properties by display name.

#include "common/fichero_log.h"
#include "common/version.h"
#include "model/espacio.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::FormatoNumero;
using plataforma::RealGeneral;

// What a coordinate answers while it was never given.
constexpr float kSinValor = -10000000000.0F;

// Gives access to a space's properties through their display names, with one getter or setter for
// each kind of value, and checks whether the space is defined. Names are compared exactly, accents
// and capitals included, and an unknown one changes nothing. Each value has a colour beside it,
// where green means left at its default; the getters use it to answer an unset marker or to fetch
// the building's hygrometry class. The operating condition falls back from the space to its floor
// and then to the building. ComprobarDefinicion reports to the log and also settles the short name
// NombreVantora.
bool SinValor(std::string_view texto) {
    return texto.empty() || texto == "Ninguno";
}

// Entries that differ only in capitals count as the same, and the first spelling met is kept.
// Empty texts and "Ninguno" never enter the list.
void AnadirUnaVez(ListaTextos& lista, const std::string& entrada) {
    if (!SinValor(entrada) && IndiceSinMayusculas(lista, entrada) < 0) {
        lista.push_back(entrada);
    }
}

}  // namespace

// One colour other than green is enough to make the hygrometry the space's own, whichever of the
// three kinds it belongs to.
bool Espacio::HigrometriaPorDefecto() const {
    return colorClaseHigrometria == kColorVerde && colorHigrometriaGN == kColorVerde &&
           colorHumedadRelativa == kColorVerde;
}

// Refreshes the stored class from the building even though the method is const, so the getters
// must call it before they read claseHigrometria. A class of the space's own is left alone.
void Espacio::HeredarClaseHigrometria() const {
    if (HigrometriaPorDefecto() && EdificioDelEspacio() != nullptr) {
        EdificioDelEspacio()->ObtenerEntero("Clase higrometría", claseHigrometria);
    }
}

// Takes the first condition that is set, looking at the space, its floor and the building in that
// order. Unlike EscribirBDL it stores nothing, so asking for the condition does not turn an
// inherited one into the space's own.
std::string Espacio::CondicionHeredada() const {
    if (!SinValor(condicionOperacion)) {
        return condicionOperacion;
    }
    std::string condicion;
    if (Planta() != nullptr) {
        Planta()->ObtenerTexto("Condición operación", condicion);
    }
    if (SinValor(condicion) && EdificioDelEspacio() != nullptr) {
        condicion.clear();
        EdificioDelEspacio()->ObtenerTexto("SpaceCondition", condicion);
    }
    // Both spellings of unset, empty and "Ninguno", come back as empty, so callers need only test
    // for empty.
    return SinValor(condicion) ? std::string() : condicion;
}

// The text goes to valor only when the name is known; otherwise valor keeps what the caller put
// there. The number of decimals is fixed for each property, so a lighting power of 12.5 reads
// "12.50" and a rate of 0.63 reads "0.6".
void Espacio::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Poligono") {
        valor = nombrePoligono;
    } else if (nombre == "Pdec") {
        valor = pdec;
    } else if (nombre == "TipoEspacio") {
        valor = tipoEspacio;
    } else if (nombre == "Altura") {
        valor = RealGeneral(altura);
    } else if (nombre == "Repetidor") {
        valor = std::to_string(multiplicador);
    } else if (nombre == "PlantaPesada") {
        valor = RealGeneral(plantaPesada);
    } else if (nombre == "Origen") {
        valor = origen;
    } else if (nombre == "Pilares") {
        valor = std::to_string(pilares);
    } else if (nombre == "X") {
        // An unset coordinate answers the large negative marker, which sets it apart from a real
        // 0.
        valor = RealGeneral(colorX == kColorVerde ? kSinValor : x);
    } else if (nombre == "Y") {
        valor = RealGeneral(colorY == kColorVerde ? kSinValor : y);
    } else if (nombre == "Azimuth") {
        valor = RealGeneral(colorAzimut == kColorVerde ? kSinValor : azimut);
    } else if (nombre == "Potencia iluminación") {
        valor = FormatoNumero(potenciaIluminacion, "0.00");
    } else if (nombre == "VEEI Obj") {
        valor = FormatoNumero(veeiObjetivo, "0.0");
    } else if (nombre == "VEEI Ref") {
        valor = FormatoNumero(veeiReferencia, "0.0");
    } else if (nombre == "Renovaciones") {
        valor = FormatoNumero(renovaciones, "0.0");
    } else if (nombre == "CondicionesOperacionales") {
        const std::string condicion = CondicionHeredada();
        // With no condition at any level valor is left as it came, not emptied.
        if (!condicion.empty()) {
            valor = condicion;
        }
    } else if (nombre == "SistemaCondiciones") {
        valor = condicionesSistema;
    } else if (nombre == "SpaceCondiciones") {
        valor = condicionesEspacio;
    } else if (nombre == "Radiación") {
        valor = radiacionInterior;
    } else if (nombre == "Clase higrometría") {
        HeredarClaseHigrometria();
        valor = FormatoNumero(claseHigrometria, "0");
    } else if (nombre == "Ritmo") {
        valor = FormatoNumero(higrometriaG, "0.00");
    } else if (nombre == "Tasa") {
        valor = FormatoNumero(higrometriaN, "0.00");
    } else if (nombre == "Humedad") {
        valor = FormatoNumero(humedadRelativa, "0");
    } else if (nombre == "Carga punta") {
        valor = cargaPunta;
    } else if (nombre == "Temperatura verano") {
        valor = FormatoNumero(temperaturaVerano, "0.00");
    } else if (nombre == "Temperatura invierno") {
        valor = FormatoNumero(temperaturaInvierno, "0.00");
    }
}

// Gives X and Y in the double precision they are stored in, which the float getter below cannot
// do. Any other name answers 0.0, and the colours are not looked at, so an unset coordinate gives
// the stored number.
double Espacio::ObtenerRealExtendido(std::string_view nombre) const {
    return nombre == "X" ? x : nombre == "Y" ? y : 0.0;
}

void Espacio::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "Área") {
        // The area comes from the contour, not from the area member that PonerTexto fills under
        // the unaccented name "Area".
        valor = ObtenerArea();
    } else if (nombre == "Altura") {
        valor = altura;
    } else if (nombre == "Repetidor") {
        valor = static_cast<float>(multiplicador);
    } else if (nombre == "PlantaPesada") {
        valor = plantaPesada;
    } else if (nombre == "Pilares") {
        valor = static_cast<float>(pilares);
    } else if (nombre == "X") {
        // Narrowed to float: around 4321 neighbouring floats lie about 0.0005 apart. Placement
        // code uses ObtenerRealExtendido for the floor's offsets for this reason of precision.
        valor = static_cast<float>(x);
    } else if (nombre == "Y") {
        valor = static_cast<float>(y);
    } else if (nombre == "Z") {
        valor = z;
    } else if (nombre == "Azimuth") {
        valor = colorAzimut == kColorVerde ? kSinValor : azimut;
    } else if (nombre == "Volumen") {
        valor = volumen;
    } else if (nombre == "Potencia iluminación") {
        valor = potenciaIluminacion;
    } else if (nombre == "VEEI Obj") {
        valor = veeiObjetivo;
    } else if (nombre == "VEEI Ref") {
        valor = veeiReferencia;
    } else if (nombre == "Renovaciones") {
        valor = renovaciones;
    } else if (nombre == "Ritmo") {
        valor = higrometriaG;
    } else if (nombre == "Tasa") {
        valor = higrometriaN;
    } else if (nombre == "Temperatura verano") {
        valor = temperaturaVerano;
    } else if (nombre == "Temperatura invierno") {
        valor = temperaturaInvierno;
    }
}

void Espacio::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Multiplicado") {
        valor = multiplicado;
    } else if (nombre == "Repetidor") {
        valor = multiplicador;
    } else if (nombre == "Pilares") {
        valor = pilares;
    } else if (nombre == "Clase higrometría") {
        // The inherited class has to be fetched first, or a change in the building would not show
        // here.
        HeredarClaseHigrometria();
        valor = claseHigrometria;
    } else if (nombre == "Humedad") {
        valor = humedadRelativa;
    } else if (nombre == "Opción") {
        // The flags are tested in a fixed order and the first one set decides. With none set valor
        // is untouched, so the caller's starting value stands for no choice.
        if (higrometriaPorClase) {
            valor = 1;
        } else if (higrometriaPorRitmo) {
            valor = 2;
        } else if (higrometriaPorHumedad) {
            valor = 3;
        }
    }
}

void Espacio::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Clase higrometría") {
        valor = higrometriaPorClase;
    } else if (nombre == "Ritmo") {
        valor = higrometriaPorRitmo;
    } else if (nombre == "Humedad") {
        valor = higrometriaPorHumedad;
    }
}

void Espacio::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Poligono") {
        color = colorNombrePoligono;
    } else if (nombre == "Pdec") {
        color = colorPdec;
    } else if (nombre == "Altura") {
        color = colorAltura;
    } else if (nombre == "Repetidor") {
        color = colorMultiplicador;
    } else if (nombre == "PlantaPesada") {
        color = colorPlantaPesada;
    } else if (nombre == "X") {
        color = colorX;
    } else if (nombre == "Y") {
        color = colorY;
    } else if (nombre == "Z") {
        color = colorZ;
    } else if (nombre == "Azimuth") {
        color = colorAzimut;
    } else if (nombre == "Volumen") {
        color = colorVolumen;
    } else if (nombre == "Potencia iluminación") {
        color = colorPotenciaIluminacion;
    } else if (nombre == "VEEI Obj") {
        color = colorVeeiObjetivo;
    } else if (nombre == "VEEI Ref") {
        color = colorVeeiReferencia;
    } else if (nombre == "Renovaciones") {
        color = colorRenovaciones;
    } else if (nombre == "CondicionesOperacionales") {
        color = colorCondicionOperacion;
    } else if (nombre == "Radiacion") {
        color = colorRadiacionInterior;
    } else if (nombre == "Clase higrometría") {
        color = colorClaseHigrometria;
    } else if (nombre == "Ritmo" || nombre == "Tasa") {
        // The two values form one hygrometry option and share one colour.
        color = colorHigrometriaGN;
    } else if (nombre == "Humedad") {
        color = colorHumedadRelativa;
    } else if (nombre == "Carga punta") {
        color = colorCargaPunta;
    } else if (nombre == "Temperatura verano") {
        color = colorTemperaturaVerano;
    } else if (nombre == "Temperatura invierno") {
        color = colorTemperaturaInvierno;
    }
}

// Adds to the list without clearing it, so entries the caller already has stay and also count as
// duplicates. The order is that of the children.
void Espacio::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    if (nombre == "Cerramientos") {
        for (int i = 0; i < NumeroHijos(); ++i) {
            std::string construccion;
            ObtenerHijo(i)->ObtenerTexto("Construcción", construccion);
            AnadirUnaVez(lista, construccion);
        }
    } else if (nombre == "Huecos") {
        for (int i = 0; i < NumeroHijos(); ++i) {
            const ObjetoBase* muro = ObtenerHijo(i);
            if (muro->ObtenerTipo() != 3) {  // exterior walls only
                continue;
            }
            for (int j = 0; j < muro->NumeroHijos(); ++j) {
                // A fresh text for each opening: one that gives no name leaves it empty and is
                // skipped, where a shared text would repeat the previous name.
                std::string hueco;
                muro->ObtenerHijo(j)->ObtenerTexto("Hueco", hueco);
                AnadirUnaVez(lista, hueco);
            }
        }
    }
}

// Measured on the contour that CalcularGeometria3D fills, so it depends on the geometry having
// been calculated. The lighting power in EscribirBDL is built on this figure.
float Espacio::ObtenerArea() const {
    return contorno.Area();
}

// Takes every value as text and leaves parsing to the helper for its type, which gets the member
// and its colour together so that both can change in one step. The numeric limits are passed here,
// property by property.
void Espacio::PonerTexto(std::string_view nombre, std::string_view valor) {
    const std::string n(nombre);
    // The helpers require a colour to write to. This local one takes the change and is dropped,
    // since the real hygrometry colours are set by PonerLogico according to the chosen option.
    PropiedadColor sinColor = kColorVerde;  // for the values whose colour follows the hygrometry
    if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Poligono") {
        PonerTextoPropiedad(nombrePoligono, colorNombrePoligono, valor, "Ninguno");
    } else if (nombre == "Pdec") {
        PonerTextoPropiedad(pdec, colorPdec, valor, "Ninguno");
    } else if (nombre == "TipoEspacio") {
        tipoEspacio = valor;
    } else if (nombre == "Area") {
        PonerRealValidadoConTexto(n, area, colorArea, valor, 0.0F, 500000.0F, 0.0F);
    } else if (nombre == "Altura") {
        PonerRealValidadoConTexto(n, altura, colorAltura, valor, 0.0F, 100.0F, 3.0F);
    } else if (nombre == "Repetidor") {
        PonerEnteroValidado(n, multiplicador, colorMultiplicador, valor, 1, 1000, 1);
    } else if (nombre == "PlantaPesada") {
        PonerRealValidadoConTexto(n, plantaPesada, colorPlantaPesada, valor, 0.0F, 10000.0F, 0.0F);
    } else if (nombre == "Origen") {
        PonerTextoPropiedad(origen, colorOrigen, valor, "Ninguno");
    } else if (nombre == "Pilares") {
        PonerEnteroValidado(n, pilares, colorPilares, valor, 0, 1000, 0);
    } else if (nombre == "X") {
        PonerCoordenadaValidada(n, x, colorX, valor, -5000.0F, 5000.0F);
    } else if (nombre == "Y") {
        PonerCoordenadaValidada(n, y, colorY, valor, -5000.0F, 5000.0F);
    } else if (nombre == "Z") {
        PonerRealValidadoConTexto(n, z, colorZ, valor, -5000.0F, 5000.0F, 0.0F);
    } else if (nombre == "Azimuth") {
        PonerRealValidadoConTexto(n, azimut, colorAzimut, valor, -360.0F, 360.0F, 0.0F);
    } else if (nombre == "Volumen") {
        PonerRealValidadoConTexto(n, volumen, colorVolumen, valor, 0.0F, 500000.0F, 0.0F);
    } else if (nombre == "Potencia iluminación") {
        PonerRealValidadoConTexto(n, potenciaIluminacion, colorPotenciaIluminacion, valor, 0.0F,
                                  1000.0F, 65.0F);
    } else if (nombre == "VEEI Obj") {
        PonerRealValidadoConTexto(n, veeiObjetivo, colorVeeiObjetivo, valor, 0.0F, 20.0F, 10.0F);
    } else if (nombre == "VEEI Ref") {
        PonerRealValidadoConTexto(n, veeiReferencia, colorVeeiReferencia, valor, 0.0F, 20.0F,
                                  10.0F);
    } else if (nombre == "Renovaciones") {
        PonerRealValidadoConTexto(n, renovaciones, colorRenovaciones, valor, 0.0F, 100.0F, 1.0F);
    } else if (nombre == "Condicion") {
        const int programa = Version::Instancia().ObtenerCodigo();
        // Under any other program code the condition is ignored without a message, and the three
        // members keep their values.
        if (programa == 0 || programa == 1 || programa == 4 || programa == 10) {
            PonerTextoPropiedad(condicionOperacion, colorCondicionOperacion, valor, "Ninguno");
            // Copied from the member after the helper has run, so both follow the condition as it
            // was stored rather than the raw text.
            condicionesSistema = condicionOperacion;
            condicionesEspacio = condicionOperacion;
        }
    } else if (nombre == "SistemaCondiciones") {
        // Changes the system condition alone. A later "Condicion" overwrites it, so a differing
        // system condition has to be given after that one.
        condicionesSistema = valor;
    } else if (nombre == "Radiación") {
        PonerTextoPropiedad(radiacionInterior, colorRadiacionInterior, valor, "FIXED");
    } else if (nombre == "Ritmo") {
        PonerRealValidadoConTexto(n, higrometriaG, sinColor, valor, 0.0F, 1000.0F, 10.0F);
    } else if (nombre == "Tasa") {
        PonerRealValidadoConTexto(n, higrometriaN, sinColor, valor, 0.0F, 1000.0F, 2.0F);
    } else if (nombre == "Humedad") {
        PonerEnteroValidado(n, humedadRelativa, sinColor, valor, 0, 100, 65);
    }
}

void Espacio::PonerEntero(std::string_view nombre, int valor) {
    if (nombre == "Multiplicado") {
        multiplicado = valor;
    } else if (nombre == "Clase higrometría") {
        // The helper reads text, so the number is turned into text first: 4 goes in as "4". This
        // way the class passes the same kind of check as values that arrive as text.
        PonerEnteroValidado(std::string(nombre), claseHigrometria, colorClaseHigrometria,
                            std::to_string(valor), 3, 5, 3);
    } else if (nombre == "Contorno") {
        numeroContorno = valor;
    } else if (nombre == "Codigo") {
        codigo = valor;
    }
}

void Espacio::PonerLogico(std::string_view nombre, bool valor) {
    // Remembers which flag was named, so the colours below can be worked out by comparing
    // addresses instead of testing the name again.
    bool* opcion = nullptr;
    if (nombre == "Clase higrometría") {
        opcion = &higrometriaPorClase;
    } else if (nombre == "Ritmo") {
        opcion = &higrometriaPorRitmo;
    } else if (nombre == "Humedad") {
        opcion = &higrometriaPorHumedad;
    } else {
        // Leaves before the colours are touched; an unknown name must not turn all three green,
        // which would make the hygrometry count as default.
        return;
    }
    *opcion = valor;
    // Exactly one colour ends up black: "Ritmo" gives green, black, green. From then on
    // HigrometriaPorDefecto is false and the building's class is no longer fetched.
    colorClaseHigrometria = opcion == &higrometriaPorClase ? kColorNegro : kColorVerde;
    colorHigrometriaGN = opcion == &higrometriaPorRitmo ? kColorNegro : kColorVerde;
    colorHumedadRelativa = opcion == &higrometriaPorHumedad ? kColorNegro : kColorVerde;
}

void Espacio::AnadirDescripcion(ListaTextos& lineas) const {
    lineas.push_back(Nombre);
    std::string planta;
    if (Planta() != nullptr) {
        Planta()->ObtenerTexto("Nombre", planta);
    }
    // Pushed even without a floor, as an empty text, to keep the later entries in place.
    lineas.push_back(planta);
    // Only under this language index is the condition replaced by a general wording; otherwise the
    // stored text is shown, and never an inherited one.
    if (Idioma::Instancia().ObtenerIndice() == 2 &&
        condicionOperacion.find("Nivel de estanqueidad") != std::string::npos) {
        lineas.push_back("Espacio no habitable");
    } else {
        lineas.push_back(condicionOperacion);
    }
    // The class is shown only when it is the chosen option; a dash fills its place otherwise.
    lineas.push_back(higrometriaPorClase ? FormatoNumero(claseHigrometria, "0") : "-");
    lineas.push_back(FormatoNumero(ObtenerArea(), "0.00"));
    lineas.push_back(FormatoNumero(altura, "0.00"));
}

// Sets state 2 in the log and adds at most one error, because the first failing test ends the
// chain: a space without walls is not also reported for its condition. EscribirBDL calls it after
// the block and EscribirBDLGeometria before it.
void Espacio::ComprobarDefinicion() {
    FicheroLog& log = FicheroLog::Instancia();
    // A multiplied space passes without tests and leaves before the short name is set.
    if (multiplicado != 0) {
        log.PonerEstado(2, "bien");
        return;
    }
    // Uninhabited spaces may lack children, but they still go on to the condition test.
    if (NumeroHijos() == 0 && tipoEspacio != "No habitable") {
        log.PonerEstado(2, "mal");
        log.AnadirError(tipo, Nombre + ": no tiene definido los muros.");
    } else if (SinValor(condicionOperacion)) {
        // Looks at the space's own condition only, so an inherited one counts just when
        // EscribirBDL has stored it in the member.
        log.PonerEstado(2, "mal");
        log.AnadirError(tipo, Nombre + " " + condicionOperacion);
    } else {
        log.PonerEstado(2, "bien");
    }
    // Names are Windows-1252: one byte, one character.
    if (NombreVantora.empty()) {
        // Keeps the last 32 characters, so a name of 40 loses its first 8 and endings that tell
        // spaces apart survive. Once set it is not worked out again here, even if Nombre changes.
        NombreVantora = Nombre.size() > 32 ? Nombre.substr(Nombre.size() - 32) : Nombre;
    }
}
