// The space's SPACE block, in the project form and the short form.

#include <string>

#include "common/contenedor.h"
#include "common/texto_coordenada.h"
#include "model/espacio.h"
#include "model/origen_espacio.h"
#include "model/servicios_espacio.h"
#include "platform/numeros.h"

namespace {

using plataforma::FormatoC;

// Writes a space as text blocks to a stream. EscribirBDL gives the long block: it settles the
// operating condition, looks it up in the standard library, prints the properties and leaves the
// hygrometry and air change lines to their own methods. EscribirBDLGeometria gives the shorter
// block. Writing also stores: an inherited condition, hygrometry class or air change rate goes
// back into the members, so a later call reads what an earlier one left.
bool SinValor(std::string_view texto) {
    return texto.empty() || texto == "Ninguno";
}

bool EsGran(std::string_view tipo) {
    return tipo == "Gran" || tipo == "GRAN";
}

// Seven significant digits, right aligned in 14 columns; from ten million on the exponent form
// appears, so 12345678 gives 1.234568e+07.
std::string Real14(float valor) {
    return FormatoC("%14.7g", static_cast<double>(valor));
}

std::string RealF(float valor) {
    return FormatoC("%f", static_cast<double>(valor));
}

// A null object gives an empty text, which SinValor takes as unset, so callers pass the floor or
// the building without testing them first.
std::string TextoDe(const ObjetoBase* objeto, std::string_view nombre) {
    std::string texto;
    if (objeto != nullptr) {
        objeto->ObtenerTexto(nombre, texto);
    }
    return texto;
}

// The first condition of the library whose comparison name is the condition and whose space
// type is the type; null when none is.
ObjetoBase* CondicionDeLibreria(Contenedor& libreria, std::string_view condicion,
                                std::string_view tipo, bool gran, std::string& nombre) {
    ListaTextos nombres;
    libreria.ListarNombres(nombres);
    for (const std::string& candidato : nombres) {
        ObjetoBase* elemento = libreria.BuscarPorNombre(candidato);
        // The match is exact, capitals included, and the first hit in listing order wins. The flag
        // picks the property that holds the comparison name.
        if (elemento != nullptr && TextoDe(elemento, gran ? "Nombre" : "NombreV") == condicion &&
            TextoDe(elemento, "Tipo espacio") == tipo) {
            nombre = candidato;
            return elemento;
        }
    }
    return nullptr;
}

}  // namespace

// Writes at most one kind of hygrometry, tested in the order class, g and n, relative humidity.
// When all three colours are green nothing is written and the class is only refreshed from the
// building.
void Espacio::EscribirHigrometria(std::ostream& salida) {
    if (HigrometriaPorDefecto()) {
        if (EdificioDelEspacio() != nullptr) {
            EdificioDelEspacio()->ObtenerEntero("Clase higrometría", claseHigrometria);
        }
    } else if (higrometriaPorClase) {
        salida << "           CLASE-HIGROMETRIA  = " << std::to_string(claseHigrometria) << "\n";
    } else if (higrometriaPorRitmo) {
        salida << "           HIGROMETRIA-G  = " << RealF(higrometriaG) << "\n";
        salida << "           HIGROMETRIA-n  = " << RealF(higrometriaN) << "\n";
    } else if (higrometriaPorHumedad) {
        salida << "           HIGROMETRIA-HR  = " << std::to_string(humedadRelativa) << "\n";
    }
}

void Espacio::EscribirRenovaciones(std::ostream& salida, bool lasDelEdificio) {
    float renovacionesEdificio = renovaciones;
    if (EdificioDelEspacio() != nullptr) {
        EdificioDelEspacio()->ObtenerReal("Renovaciones", renovacionesEdificio);
    }
    // Done before the exit for uninhabited spaces, so these still take over the building's rate
    // although no line is written for them.
    if (lasDelEdificio) {
        renovaciones = renovacionesEdificio;
    }
    if (tipoEspacio == "No habitable") {
        return;
    }
    // Green marks a value left at its default, which follows the building: own rate 1.5 and
    // building rate 0.8 print 0.800000 when green.
    if (colorRenovaciones == kColorVerde) {
        renovaciones = renovacionesEdificio;
    }
    salida << "           AIR-CHANGES/HR        = " << RealF(renovaciones) << "\n";
}

void Espacio::EscribirBDL(std::ostream& salida) {
    ServiciosEspacio& servicios = ServiciosEspacioActuales();
    const ObjetoBase* edificio = EdificioDelEspacio();
    const bool viviendaGran = EsGran(servicios.TipoVivienda());

    std::string condicion = condicionOperacion;
    std::string tipoZona = tipoEspacio;
    // The space's own condition wins, then the floor's, then the building's.
    if (SinValor(condicion)) {
        condicion = TextoDe(Planta(), "Condición operación");
        if (SinValor(condicion)) {
            condicion = TextoDe(edificio, "SpaceCondition");
        }
        if (!SinValor(condicion)) {
            // In the Gran case the zone type comes with the building's condition and the member
            // stays unset. Otherwise the inherited condition is stored, so ComprobarDefinicion
            // below finds it set.
            if (viviendaGran) {
                tipoZona = TextoDe(edificio, "Tipo Espacio");
            } else {
                condicionOperacion = condicion;
            }
        }
    }

    std::string nombreCondicion;
    ObjetoBase* condicionLibreria = nullptr;
    if (Contenedor* libreria = servicios.CondicionesEstandar()) {
        condicionLibreria =
            CondicionDeLibreria(*libreria, condicion, tipoZona, viviendaGran, nombreCondicion);
    }

    salida << "    \"" << nombreBDL << "\" = SPACE\n";
    salida << "            LONG-NAME      = \"" << Nombre << "\"\n";
    if (colorX != kColorVerde) {
        // Real14 would cut 452345.678 to 452345.7, so X and Y go through their own formatter.
        salida << "            X                 = " << TextoCoordenada(x, 14) << "\n";
    }
    if (colorZ != kColorVerde) {
        salida << "            Z                 = " << Real14(z) << "\n";
    }
    if (colorY != kColorVerde) {
        salida << "            Y                 = " << TextoCoordenada(y, 14) << "\n";
    }
    if (colorAzimut != kColorVerde) {
        salida << "            AZIMUTH           = " << Real14(azimut) << "\n";
    }
    if (colorAltura != kColorVerde) {
        salida << "              HEIGHT        = " << Real14(altura) << "\n";
    }
    salida << "            SHAPE             = POLYGON \n";
    if (colorNombrePoligono != kColorVerde) {
        salida << "            POLYGON           = \"" << nombrePoligono << "\"\n";
    }
    if (!SinValor(origen)) {
        salida << "            LOCATION          = " << UbicacionEscrita(origen) << "  \n";
    }
    // Every type other than the two named, an empty one included, falls to UNHABITED; the short
    // form has no such third case.
    const char* tipoBDL = tipoZona == "Acondicionado"      ? "CONDITIONED"
                          : tipoZona == "No acondicionado" ? "UNCONDITIONED"
                                                           : "UNHABITED";
    salida << "            TYPE              = " << tipoBDL << "\n";
    salida << "            SPACE-TYPE        = \"" << condicion << "\"\n";
    if (condicionLibreria != nullptr) {
        salida << "            SYSTEM-CONDITIONS = \"" << nombreCondicion << "\"\n";
        salida << "            SPACE-CONDITIONS  = \"" << nombreCondicion << "\"\n";
        servicios.AnotarUsoCondicion(nombreCondicion);
        condicionesSistema = nombreCondicion;
        condicionesEspacio = nombreCondicion;
    }
    salida << "            FLOOR-WEIGHT      = " << Real14(plantaPesada) << "\n";
    salida << "            MULTIPLIER        = " << std::to_string(multiplicador) << "\n";
    salida << "            MULTIPLIED        = " << std::to_string(multiplicado) << "\n";
    salida << "            PILLARS-NUMBERS   = " << std::to_string(pilares) << "\n";
    if (pdec != "Ninguno") {
        salida << "            PDEC              = \"" << pdec << "\"\n";
    }
    if (colorArea != kColorVerde) {
        salida << "            AREA        = " << Real14(area) << "\n";
    }
    if (colorVolumen != kColorVerde) {
        salida << "            VOLUME        = " << Real14(volumen) << "\n";
    }
    salida << "           INTERIOR-RADIATION  = " << radiacionInterior << "\n";
    EscribirHigrometria(salida);

    const std::string tipoEdificio = TextoDe(edificio, "Tipo edificio");
    if (!EsGran(tipoEdificio)) {
        salida << "           POWER     = 4.4\n";
    } else {
        // The power is area times the condition's lighting value: 50 and 12 give 600.000000.
        // Without a library condition the stored power is written as it is.
        if (condicionLibreria != nullptr) {
            float iluminacion = 0.0F;
            condicionLibreria->ObtenerReal("Valor Iluminación", iluminacion);
            potenciaIluminacion = ObtenerArea() * iluminacion;
        }
        salida << "           POWER     = " << RealF(potenciaIluminacion) << "\n";
    }
    salida << "           VEEI-OBJ  = " << RealF(veeiObjetivo) << "\n";
    salida << "           VEEI-REF  = " << RealF(veeiReferencia) << "\n";
    if (!EsGran(tipoEdificio)) {
        // Single houses and blocks always pass true and so take the building's rate; for the
        // others it replaces the space's own only when that is green.
        EscribirRenovaciones(salida, tipoEdificio == "Unifamiliar" || tipoEdificio == "Bloque");
    }
    salida << "            ..\n";
    if (multiplicador == 1) {
        ComprobarDefinicion();
    }
}

void Espacio::EscribirBDLGeometria(std::ostream& salida) {
    // A space with a non-zero multiplicado gets neither a short block nor a check.
    if (multiplicado != 0) {
        return;
    }
    ComprobarDefinicion();
    const ObjetoBase* edificio = EdificioDelEspacio();
    salida << "    \"" << Nombre << "\" = SPACE\n";
    salida << "            X                 = " << TextoCoordenada(x, 14) << "\n";
    salida << "            Z                 = " << Real14(z) << "\n";
    salida << "            Y                 = " << TextoCoordenada(y, 14) << "\n";
    salida << "            AZIMUTH           = " << Real14(0.0F) << "\n";
    // Height 3.0 with a first entry of 0.6 and a count of 2 gives 2.7. A count of zero keeps the
    // full height and avoids both the division and the array read.
    const float alturaNeta =
        numeroEspesores > 0 ? altura - espesoresForjado[0] / static_cast<float>(numeroEspesores)
                            : altura;
    salida << "                   HEIGHT        = " << Real14(alturaNeta) << "\n";
    if (colorNombrePoligono != kColorVerde) {
        salida << "            POLYGON           = \"" << nombrePoligono << "\"\n";
    }
    salida << "            ZONE-TYPE         = "
           << (tipoEspacio == "Acondicionado" ? "CONDITIONED" : "UNCONDITIONED") << "\n";
    salida << "            MULTIPLIER        = " << std::to_string(multiplicador) << "\n";
    salida << "            LIGHTING-W/AREA   = (" << Real14(potenciaIluminacion) << ")\n";
    salida << "            C-C-REND-LUM      = " << Real14(veeiObjetivo) << "\n";
    salida << "            C-AREA            = " << Real14(veeiReferencia) << "\n";
    // Without a building the type is empty, so the line is still written, with the space's own
    // rate.
    if (TextoDe(edificio, "Tipo edificio") != "Terciario") {
        EscribirRenovaciones(salida, true);
    }
    salida << "            ..\n";
}
