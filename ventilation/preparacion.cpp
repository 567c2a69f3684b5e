/*
 * Builds the engine's SPACE blocks for a building, or a refusal that says what the user must
 * correct. PrepararEntradaVentilacion gathers the spaces with their resolved data, checks them,
 * totals occupancy and bathroom volume per group, and only then writes the blocks, since a space's
 * flows can depend on others that come later. The results stay in the returned entry until
 * GuardarValoresCalculados copies them to the spaces, so preparing or refusing leaves the building
 * as it was. Two further checks compare the loaded building with what was read and with the
 * project's text.
 */
#include "ventilation/preparacion.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "model/coeficientes_rejilla.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/reglas_ventilacion.h"
#include "model/vocabulario_ventilacion.h"
#include "platform/codificacion.h"
#include "platform/numeros.h"
#include "ventilation/caracterizacion.h"
#include "ventilation/caudales.h"
#include "ventilation/origen_datos.h"

namespace {

using plataforma::FormatoC;

// One space to be calculated, with a copy of its resolved data so that later spaces cannot alter
// it.
struct EspacioCalculado {
    Espacio* espacio = nullptr;
    DatosVentilacion datos;
    float area = 0.0F;
    float volumen = 0.0F;
    float ocupacion = 0.0F;
    // An index and not a pointer, because the vector of groups still grows while the spaces are
    // gathered and may move its elements.
    std::size_t grupo = 0;
    bool propios = false;  // the space's own values, its own grille among them
};

// Totals of the spaces that share a group name, filled in separate passes before any block is
// written.
struct Grupo {
    std::string nombre;
    int ocupacion = 0;
    // Points into the vector of calculated spaces, so it may be set only once that vector has
    // stopped growing.
    EspacioCalculado* salon = nullptr;
    // Set only when the group has occupants and no living room; a bedroom may then take the
    // group's terms.
    bool sinSalon = false;
    float volumenAseos = 0.0F;
    // True until one space has taken the group's terms, which keeps them from being counted twice.
    bool aseosPendientes = true;
};

std::string TipoDe(const Espacio& espacio) {
    std::string tipo;
    espacio.ObtenerTexto("TipoEspacio", tipo);
    return tipo;
}

// The value starts at 0, so a lookup that writes nothing gives 0, which MedidaValida refuses for
// an area or a volume.
float RealDe(const Espacio& espacio, std::string_view nombre) {
    float valor = 0.0F;
    espacio.ObtenerReal(nombre, valor);
    return valor;
}

// Children that are not floors, or not spaces within a floor, are skipped. The visiting order
// matters: it sets the order of the log and of the blocks, and which space of a group is offered
// the group's terms first.
template <typename F>
void RecorrerEspacios(const Edificio& edificio, F&& hacer) {
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(edificio.ObtenerHijo(i));
        if (planta == nullptr) {
            continue;
        }
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            if (auto* espacio = dynamic_cast<Espacio*>(planta->ObtenerHijo(j))) {
                hacer(*planta, *espacio);
            }
        }
    }
}

// Gives the same answer as ResolverDatosVentilacion would, without copying any data. The two
// conditions must change together, or the early exit for a building with nothing to calculate
// would disagree with the gathering pass.
bool TieneDatos(const Espacio& espacio, const Planta& planta, const Edificio& edificio) {
    return espacio.ventilacionActiva ||
           (!espacio.noHeredar && (planta.ventilacionActiva || edificio.ventilacionActiva));
}

// The grilles that need no coefficients. Rejillas writes a keyword for two of them and nothing for
// the other two.
bool RejillaFija(std::string_view rejilla) {
    return rejilla == "Convencional" || rejilla == "Higrorregulable" ||
           rejilla == "Autorregulable" || rejilla == "Autorregulable con antirretorno";
}

// The model's texts are in code page 1252 and the messages in UTF-8, so names have to pass through
// here before they are joined to a message.
std::string Comillas(std::string_view cp1252) {
    return "\"" + plataforma::Utf8DesdeCp1252(TextoVisible(cp1252)) + "\"";
}

constexpr std::string_view kNada = " No se ha calculado nada.";

// "El espacio "X" (grupo "G")", which every refusal of a space starts with.
std::string ElEspacio(const EspacioCalculado& c) {
    return "El espacio " + Comillas(c.espacio->ObtenerNombre()) + " (grupo " +
           Comillas(c.datos.grupo) + ")";
}

// What the user does to give the space a technology and a grille: where they come from.
std::string Asignar(const EspacioCalculado& c) {
    return c.propios ? "asigne uso y grupo de ventilación al espacio"
                     : "asigne tecnología y rejilla al grupo";
}

// Every text the block writes goes on one line, whole. The space's name is the project's own: its
// header line in the engine input is the project's, so only what would break the block's header
// counts.
std::string ComprobarTextos(const EspacioCalculado& c) {
    // The name is written between quotes in the block's header, while the group goes unquoted to
    // the end of its line, hence the two different tests.
    if (std::string motivo = MotivoTextoEntreComillas(c.espacio->ObtenerNombreBDL());
        !motivo.empty()) {
        return "El nombre del espacio " + Comillas(c.espacio->ObtenerNombreBDL()) +
               " no se puede escribir en la entrada del cálculo: " + motivo + "." +
               std::string(kNada);
    }
    if (std::string motivo = MotivoTextoEnUnaLinea(c.datos.grupo); !motivo.empty()) {
        return "El grupo " + Comillas(c.datos.grupo) + " del espacio " +
               Comillas(c.espacio->ObtenerNombre()) +
               " no se puede escribir en la entrada del cálculo: " + motivo + "." +
               std::string(kNada);
    }
    return {};
}

// The flows are summed per group: a space whose group is none of the building's list (empty,
// "Ninguno", padded with blanks, or a name the list does not hold) would be summed with others
// under that text. Every such space from `desde` on, named in one message; empty when the first
// is in a group.
std::string ComprobarGruposDelEdificio(const std::vector<EspacioCalculado>& calculados,
                                       std::size_t desde, const ListaTextos& grupos) {
    std::vector<const EspacioCalculado*> fuera;
    std::unordered_set<std::string> nombrados;
    for (std::size_t i = desde; i < calculados.size(); ++i) {
        const EspacioCalculado& c = calculados[i];
        if (GrupoDeLaLista(grupos, c.datos.grupo)) {
            // The caller tries each position in turn, so this exit keeps the usual case to one
            // lookup per space; the rest of the list is searched only once a refusal is certain.
            if (i == desde) {
                return {};
            }
            continue;
        }
        // Entries are told apart by the text the user would read: two spaces with the same visible
        // name and group are listed, and counted, once.
        if (nombrados.insert(ElEspacio(c)).second) {
            fuera.push_back(&c);
        }
    }
    if (fuera.size() == 1) {
        const EspacioCalculado& c = *fuera.front();
        return ElEspacio(c) + " no está en ninguno de los grupos de ventilación del edificio: " +
               (c.propios ? "asigne al espacio" : "asigne a su planta o al edificio") +
               " uno de los grupos de la lista." + std::string(kNada);
    }
    std::string lista;
    for (const EspacioCalculado* c : fuera) {
        lista += "\n" + Comillas(c->espacio->ObtenerNombre()) + " (grupo " +
                 Comillas(c->datos.grupo) + ", " +
                 (c->propios ? "del espacio" : "heredado de su planta o del edificio") + ")";
    }
    return "Estos " + std::to_string(fuera.size()) +
           " espacios no están en ninguno de los grupos de ventilación del edificio: asigne a "
           "cada uno, o a la planta o al edificio del que toma su grupo, uno de los grupos de la "
           "lista." +
           lista + "\nNo se ha calculado nada.";
}

// An area or volume the flows can be computed from, judged as the engine input writes it (six
// decimals): the sliver a turn of the building leaves of an outline with no surface is 0 there.
bool MedidaValida(float valor) {
    // The number is printed and read back, so 0.0000004 becomes "0.000000" and is refused, while
    // 0.000001 passes. The finite test comes first to keep infinities and NaN out of the
    // conversion.
    double escrito = 0.0;
    return std::isfinite(valor) && plataforma::LeerDobleC(FormatoC("%f", valor).c_str(), escrito) &&
           escrito > 0.0;
}

std::string ComprobarRejilla(const EspacioCalculado& c) {
    const std::string& nombre = c.datos.rejilla;
    if (RejillaFija(nombre)) {
        return {};
    }
    const std::string rejilla = c.propios
                                    ? ElEspacio(c) + " tiene el tipo de rejilla " + Comillas(nombre)
                                    : "El grupo " + Comillas(c.datos.grupo) + " del espacio " +
                                          Comillas(c.espacio->ObtenerNombre()) +
                                          " tiene el tipo de rejilla " + Comillas(nombre);
    float coeficiente = 0.0F;
    float exponente = 0.0F;
    // The coefficients are looked up only for a valid name. Rejillas relies on this check having
    // passed, as it ignores the result of its own lookup.
    if (!NombreVentilacionValido(nombre) ||
        !ObtenerCoeficientesTecnologia(nombre, coeficiente, exponente)) {
        return rejilla + ", sin coeficientes válidos: " + Asignar(c) + "." + std::string(kNada);
    }
    if (!CoeficientesRejillaValidos(coeficiente, exponente)) {
        return rejilla +
               ", cuyos coeficientes no son válidos para el cálculo: C ha de ser un número "
               "mayor que 0 y n uno mayor que 0 y no mayor que 1, ambos de al menos 0,000001." +
               std::string(kNada);
    }
    return {};
}

// The reason to refuse the space for its values, or empty.
std::string ComprobarValores(const EspacioCalculado& c) {
    // The order decides which reason the user sees first: use, technology, area, volume and then
    // grille.
    if (!UsoConocido(c.datos.uso)) {
        return ElEspacio(c) + " tiene el uso " + Comillas(c.datos.uso) +
               ", que no es ninguno de los de ventilación." + std::string(kNada);
    }
    // Without one of the four the space has no flow rates and no schedule of its own.
    if (!TecnologiaConocida(c.datos.tecnologia)) {
        return ElEspacio(c) + " tiene la tecnología " + Comillas(c.datos.tecnologia) +
               ", que no es ninguna de las de ventilación: sin ella no tiene caudales; " +
               Asignar(c) + "." + std::string(kNada);
    }
    if (!MedidaValida(c.area)) {
        return ElEspacio(c) + " tiene un área de " + FormatoC("%g", c.area) +
               " m², que ha de ser un número mayor que 0." + std::string(kNada);
    }
    if (!MedidaValida(c.volumen)) {
        return ElEspacio(c) + " tiene un volumen de " + FormatoC("%g", c.volumen) +
               " m³ (área por altura), que ha de ser un número mayor que 0." + std::string(kNada);
    }
    return ComprobarRejilla(c);
}

// Flows the engine can take: finite and not negative (the tables hold zeros of their own).
std::string ComprobarCaudales(const EspacioCalculado& c, const std::vector<float>& caudales) {
    for (const float caudal : caudales) {
        // Valid measures can still give a flow out of range: twice an area of 3e38 exceeds what a
        // float holds. NaN needs the finite test, since comparing it with 0 is false.
        if (!std::isfinite(caudal) || caudal < 0.0F) {
            return ElEspacio(c) + " tendría un caudal de " + FormatoC("%g", caudal) +
                   " l/s, que ha de ser un número finito y no negativo." + std::string(kNada);
        }
    }
    return {};
}

std::string Rejillas(std::string_view rejilla) {
    if (rejilla == "Autorregulable") {
        return "        SELF-REGULATING-VENT=YES\n";
    }
    if (rejilla == "Autorregulable con antirretorno") {
        return "        NON-REGULATING-VENT=YES\n";
    }
    // Must follow the two tests above: here only the fixed grilles that add no line are left, and
    // any other name is described by its coefficients.
    if (RejillaFija(rejilla)) {
        return {};
    }
    float c = 0.0F;
    float n = 0.0F;
    ObtenerCoeficientesTecnologia(rejilla, c, n);
    return FormatoC("        C-VENT = %f\n", c) + FormatoC("        n-VENT = %f\n", n);
}

// Three kitchen flows come out as (20.000000, 100.000000, 40.000000), in the order given by
// CaudalesVentilacion.
std::string LineaCaudales(const std::vector<float>& caudales) {
    std::string linea = "        VENTILATION-RATE-HS3 = (";
    for (std::size_t i = 0; i < caudales.size(); ++i) {
        linea += (i == 0 ? "" : ", ") + FormatoC("%f", caudales[i]);
    }
    return linea + ")\n";
}

}  // namespace

std::string ComprobarEspaciosNoLeidos(const std::vector<EspacioNoLeido>& noLeidos) {
    std::unordered_set<std::string> vistas;
    std::string lista;
    for (const EspacioNoLeido& espacio : noLeidos) {
        std::string linea =
            "\n" + Comillas(espacio.nombre) + ": " + plataforma::Utf8DesdeCp1252(espacio.motivo);
        // Only lines equal in both name and reason are merged; a space that failed for two reasons
        // appears twice.
        if (vistas.insert(linea).second) {
            lista += linea;
        }
    }
    if (lista.empty()) {
        return {};
    }
    return "Al cargar el proyecto no se leyeron o no se pudieron situar estos espacios del "
           "edificio, que se calcularían sin su geometría ni sus valores de ventilación:" +
           lista + "\nNo se ha calculado nada.";
}

std::string ComprobarEspaciosDelProyecto(const Edificio& edificio,
                                         const std::vector<std::string>& lineasProyecto) {
    std::unordered_set<std::string_view> delModelo;
    // Every space of the model counts here, also those without data or not habitable, because the
    // question is whether the building knows the name and not whether it will be calculated.
    RecorrerEspacios(edificio, [&](const Planta&, const Espacio& espacio) {
        delModelo.insert(espacio.ObtenerNombreBDL());
    });
    std::unordered_set<std::string_view> nombrados;
    std::string lista;
    for (const CabeceraEncontrada& cabecera : CabecerasEspacios(lineasProyecto)) {
        // Works in one direction: headers of the project that the building lacks. A name repeated
        // in the project is listed once.
        if (!delModelo.contains(cabecera.nombre) && nombrados.insert(cabecera.nombre).second) {
            lista += "\n" + Comillas(cabecera.nombre);
        }
    }
    if (lista.empty()) {
        return {};
    }
    return "El edificio guardado tiene espacios que ya no están en el proyecto; se calcularían "
           "sin sus valores de ventilación:" +
           lista + "\nNo se ha calculado nada.";
}

EntradaVentilacion PrepararEntradaVentilacion(const Edificio& edificio) {
    EntradaVentilacion entrada;
    bool alguno = false;
    RecorrerEspacios(edificio, [&](const Planta& planta, const Espacio& espacio) {
        alguno =
            alguno || (TipoDe(espacio) != kNoHabitable && TieneDatos(espacio, planta, edificio));
    });
    // With no space to calculate, the entry goes back as constructed, without even the origin
    // lines in its log.
    if (!alguno) {
        return entrada;
    }

    std::vector<EspacioCalculado> calculados;
    std::vector<Grupo> grupos;
    // Shared by all the visits, and left untouched when a space has no data. It may then still
    // hold the previous space's values, so the origin must be tested before it is copied.
    DatosVentilacion datos;
    RecorrerEspacios(edificio, [&](const Planta& planta, Espacio& espacio) {
        const OrigenDatos origen = ResolverDatosVentilacion(espacio, planta, edificio, datos);
        entrada.log += LineaOrigen(origen, espacio.ObtenerNombre());
        if (origen == OrigenDatos::SinDatos || TipoDe(espacio) == kNoHabitable) {
            return;
        }
        EspacioCalculado c;
        c.espacio = &espacio;
        c.datos = datos;
        c.area = RealDe(espacio, "Área");
        c.volumen = c.area * RealDe(espacio, "Altura");
        // A bedroom of 9.9 m2 counts one occupant and one of 10 m2 counts two. Other uses start at
        // 0, so the group's sum below is that of its bedrooms.
        if (datos.uso == kDormitorio) {
            c.ocupacion = c.area < 10.0F ? 1.0F : 2.0F;
        }
        // Names are compared exactly, and a group is created when its first space appears.
        auto grupo = std::find_if(grupos.begin(), grupos.end(),
                                  [&](const Grupo& g) { return g.nombre == datos.grupo; });
        if (grupo == grupos.end()) {
            grupo = grupos.insert(grupos.end(), Grupo{});
            grupo->nombre = datos.grupo;
        }
        c.grupo = static_cast<std::size_t>(grupo - grupos.begin());
        grupo->ocupacion += static_cast<int>(c.ocupacion);
        c.propios = origen == OrigenDatos::Espacio;
        calculados.push_back(std::move(c));
    });

    // Builds a new entry instead of marking the current one, so a refusal carries no log, blocks
    // or values from the work already done.
    const auto rechazar = [](std::string motivo) {
        EntradaVentilacion rechazo;
        rechazo.estado = EntradaVentilacion::Estado::Rechazada;
        rechazo.mensaje = std::move(motivo);
        return rechazo;
    };
    // The first space refused gives the reason; one in no group names every such space.
    for (std::size_t i = 0; i < calculados.size(); ++i) {
        const EspacioCalculado& c = calculados[i];
        if (std::string motivo = ComprobarTextos(c); !motivo.empty()) {
            return rechazar(std::move(motivo));
        }
        if (std::string motivo = ComprobarGruposDelEdificio(calculados, i, edificio.listaGrupos);
            !motivo.empty()) {
            return rechazar(std::move(motivo));
        }
        if (std::string motivo = ComprobarValores(c); !motivo.empty()) {
            return rechazar(std::move(motivo));
        }
    }

    // Runs after the gathering because the pointers would dangle if the vector grew again. When a
    // group has several living rooms, the last one is kept.
    for (EspacioCalculado& c : calculados) {
        if (c.datos.uso == kSalon) {
            grupos[c.grupo].salon = &c;
        }
    }
    for (Grupo& g : grupos) {
        if (g.ocupacion == 0) {
            continue;
        }
        if (g.salon != nullptr) {
            // Bedrooms of 8 and 12 m2 give their living room 1 + 2 = 3 occupants. This figure is
            // logged and stored; the flows take the group's occupancy from the group itself.
            g.salon->ocupacion = static_cast<float>(g.ocupacion);
        } else {
            g.sinSalon = true;
        }
    }
    // Needs its own pass: a living room or bedroom may be written before the bathrooms whose
    // volume it has to extract.
    for (const EspacioCalculado& c : calculados) {
        if (c.datos.uso == kAseo) {
            grupos[c.grupo].volumenAseos += c.volumen;
        }
    }

    for (EspacioCalculado& c : calculados) {
        Grupo& g = grupos[c.grupo];
        const std::string& nombre = c.espacio->ObtenerNombreBDL();
        entrada.log += nombre + " :" + FormatoC("sup=%f, ", c.area) +
                       FormatoC("vol=%f, ", c.volumen) + FormatoC("ocu=%f\n ", c.ocupacion);

        const std::string_view codigo = CodigoTecnologia(c.datos.tecnologia);
        std::string& bloque = entrada.bloques;
        bloque += "   \"" + nombre + "\" = SPACE\n";
        bloque += "        VENTILATION-GROUP = " + c.datos.grupo + "\n";
        bloque +=
            "        VENTILATION-SPACE-TYPE = " + std::string(TipoEspacioMotor(c.datos.uso)) + "\n";
        DatosCaudal caudal;
        caudal.volumen = c.volumen;
        caudal.area = c.area;
        caudal.ocupacion = c.ocupacion;
        caudal.ocupacionGrupo = g.ocupacion;
        caudal.volumenAseosGrupo = g.volumenAseos;
        // The terms go to the first living room written, or to the first bedroom when the group
        // has occupants but no living room. With 3 occupants and 9 m3 of bathrooms, the living
        // room gets 3 x 3 = 9 l/s for people and 10 l/s more extraction.
        caudal.terminosGrupo = g.aseosPendientes && UsoConTerminosGrupo(c.datos.uso) &&
                               (c.datos.uso != kDormitorio || g.sinSalon);
        if (caudal.terminosGrupo) {
            g.aseosPendientes = false;
        }
        const std::vector<float> caudales = CaudalesVentilacion(codigo, c.datos.uso, caudal);
        // This check has to wait for the group totals, so it can refuse when earlier blocks are
        // already written; they are discarded with the entry.
        if (std::string motivo = ComprobarCaudales(c, caudales); !motivo.empty()) {
            return rechazar(std::move(motivo));
        }
        bloque += LineaCaudales(caudales);
        // The name joins code and use, such as DN_HorarioCocina or DN_HorarioGrupo. The same text
        // must be defined in the operating-conditions file, from which the list of names selects
        // the sections.
        const std::string horario =
            std::string(codigo) + (c.datos.uso == kCocina ? "_HorarioCocina" : "_HorarioGrupo");
        // Spaces often share a schedule, so each name is kept once, in order of first use.
        if (std::find(entrada.horarios.begin(), entrada.horarios.end(), horario) ==
            entrada.horarios.end()) {
            entrada.horarios.push_back(horario);
        }
        bloque += "        VENTILATION-MODE-SCHEDULE = \"" + horario + "\"\n";
        bloque += FormatoC("        BLOWER-DOOR-V50 = %f\n", edificio.permOpacos);
        // The grille the space's dialog shows and the file keeps: its own when it has its own
        // values, as its technology is; else its group's.
        bloque += Rejillas(c.datos.rejilla);
        // The closing line by itself is what InsertarCaracterizacion looks for to end the block.
        bloque += "    ..\n";

        // Keeps a pointer to the building's own space, so the building must outlive the entry and
        // keep its spaces until the values are stored.
        entrada.valores.push_back({c.espacio, c.datos, c.area, c.volumen, c.ocupacion});
        entrada.espacios.push_back(nombre);
    }
    // Set last, once no refusal is possible.
    entrada.estado = EntradaVentilacion::Estado::Preparada;
    return entrada;
}

// Copies the resolved data and measures into each space. The flag for own values is not touched,
// so a space that inherited will inherit again next time, even though its use, technology and
// grille now hold the resolved ones. The group goes to grupoVentilacion, not to the default group
// that ResolverDatosVentilacion reads.
void GuardarValoresCalculados(const EntradaVentilacion& entrada) {
    for (const ValoresCalculados& v : entrada.valores) {
        Espacio& espacio = *v.espacio;
        espacio.grupoVentilacion = v.datos.grupo;
        espacio.superficieVentilacion = v.area;
        espacio.volumenVentilacion = v.volumen;
        espacio.ocupantes = v.ocupacion;
        espacio.usoEspaciosDefecto = v.datos.uso;
        espacio.nivelVentilacionAsignado = v.datos.tecnologia;
        espacio.rejillaVentilacionAsignado = v.datos.rejilla;
    }
}
