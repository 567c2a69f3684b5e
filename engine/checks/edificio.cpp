/*
 * Builds the building model from the input text inside the constructor and leaves the partition
 * and thermal bridge files written. Names come first and size the lists that share a space's
 * position; spaces and walls, conditions, zones, partitions and bridges follow, each step using
 * what earlier ones stored. Space i is the same entry in the lists of names, areas, walls and
 * zones, and its zone number is -1 - i. The reader, the run services and the defaults come from
 * the run's context and are required, while the sky object may be absent.
 */
#include "engine/checks/edificio.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "common/leer_bdl.h"
#include "engine/checks/forjado_repetido.h"
#include "engine/checks/muro_unidimensional.h"
#include "engine/checks/particiones.h"
#include "engine/checks/puentes_termicos.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/excitacion.h"
#include "engine/core/global2.h"
#include "engine/core/poliarea.h"
#include "engine/core/valores_por_defecto.h"

namespace motor {

namespace {

// Called from the constructor's initialiser list, so a run without input stops before any member
// function uses the reader.
LeerBDL& LectorDeLaEjecucion() {
    LeerBDL* lector = LectorEntradaMotor();
    ComprobarFatal(lector != nullptr, "Edificio sin fichero de entrada");
    return *lector;
}

// For steps that cannot go on without the services. The partition factory further down asks
// Global2Motor directly instead, and numbers its walls 0 when there are none.
Global2& Global2DeLaEjecucion() {
    Global2* g = Global2Motor();
    ComprobarFatal(g != nullptr, "Edificio sin servicios de ejecucion");
    return *g;
}

// Fatal when the defaults are not loaded, so callers can keep the reference without a test.
const ValoresPorDefecto& DefectosDeLaEjecucion() {
    const ValoresPorDefecto* d = DefectosMotor();
    ComprobarFatal(d != nullptr, "Edificio sin valores por defecto");
    return *d;
}

// Names of every object of the keyword, in text order.
std::vector<std::string> NombresObjetos(LeerBDL& lector, std::string_view palabra) {
    return NombresEnTramo(lector, 0, LeerBDL::npos, palabra);
}

// The defaults' THERMAL-BRIDGE type "PILLAR", with the input's PILAR object over its values.
PuentePilar LeerPuentePilar(const LeerBDL& lector, const ValoresPorDefecto& defectos) {
    PuentePilar p;
    const auto& tipos = defectos.puentesTermicos;
    const auto it = std::find_if(tipos.begin(), tipos.end(),
                                 [](const PuenteTermicoDefecto& t) { return t.type == "PILLAR"; });
    // Without a default of this type the result keeps its initial values, and the input's own
    // object is not consulted.
    if (it == tipos.end()) {
        return p;
    }
    // The type is the position in the defaults' list, so it holds only while that list keeps its
    // order.
    p.tipo = static_cast<int>(it - tipos.begin());
    p.psi = it->ttl;
    p.fRsi = it->frsi;
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeObjeto(lector, "THERMAL-BRIDGE ", "\"PILAR\"", encontrado);
    if (encontrado && bloque != nullptr) {
        // A value the object does not give leaves the default copied above in place.
        bloque->LeerReal("TTL =", p.psi);
        // EFE is read only when FRSI is missing, so FRSI wins when both are written.
        if (bloque->LeerReal("FRSI =", p.fRsi) != 0) {
            bloque->LeerReal("EFE =", p.fRsi);
        }
    }
    return p;
}

}  // namespace

// The order of the calls matters, as each member function reads lists and parameters filled by
// those before it.
Edificio::Edificio(std::string /*metodo*/, std::string modo, std::filesystem::path /*ficheroMeteo*/)
    : modo_(std::move(modo)), lector_(LectorDeLaEjecucion()) {
    directorios = &Directorios::Instancia();
    tolerancia = kTolerancia;
    // Without ALTITUDE the pressure falls back on the altitude the sky object holds.
    const Excitacion* excitacion = ExcitacionMotor();
    Global2DeLaEjecucion().CalcularPresionAtmosferica(excitacion != nullptr ? excitacion->Altitud
                                                                            : 0.0F);

    DimensionarListas();
    // Has to come before anything indexed by space is filled, since it gives those lists their
    // length.
    LeerNombres();
    EvaluarFunciones();
    LeerParametrosEdificio();
    LeerPlantasYEspacios();
    // Comes before the zones, which keep to the conditions objects created here.
    CrearCondiciones();
    PonerSuperficiesExcitacion();
    // Needs the areas, heights, ceilings and floors gathered while the spaces were read, besides
    // the conditions.
    CrearZonas();
    LeerParticionesInternas();
    CrearParticiones();
    // Comes after the partitions, so the zones are given the table as it stands once walls have
    // been withdrawn, generated and reordered.
    AsignarElementosZonas();
    // Runs on the final order of the table, since CrearParticiones has both changed and sorted it.
    NumerarMuros(elementos);
    CrearContornosYPuentes();
    EscribirPuentes();
}

Edificio::~Edificio() = default;

// The keyword counts only set initial sizes. A file with 2 windows, 4 exterior walls and 1 roof
// reserves 7 elements and an enclosure of 7 surfaces, and CrearCerramiento enlarges the enclosure
// if the numbering passes that.
void Edificio::DimensionarListas() {
    const int numVentanas = lector_.ContarClave("WINDOW ");
    const int numExteriores = lector_.ContarClave("EXTERIOR-WALL ");
    const int numCubiertas = lector_.ContarClave("ROOF ");
    const int numEnterrados = lector_.ContarClave("UNDERGROUND-WALL ");
    const int numInteriores = lector_.ContarClave("INTERIOR-WALL ");
    const int total = numVentanas + numExteriores + numCubiertas + numEnterrados + numInteriores;
    ventanas.reserve(static_cast<std::size_t>(numVentanas));
    superficiesMuros.reserve(static_cast<std::size_t>(numExteriores + numCubiertas));
    elementos.reserve(static_cast<std::size_t>(total));
    recintoEdificio = Recinto(total);
    // CrearCerramiento takes surface numbers from this counter, so it starts at 0 to match the
    // positions in the enclosure.
    numSuperficies = 0;
}

// The assign calls give every per-space list the same length, with empty or zero entries, so later
// code can index them by a space's position without checking each one.
void Edificio::LeerNombres() {
    nombresEspacios = NombresObjetos(lector_, "SPACE ");
    const std::size_t n = nombresEspacios.size();
    nombrePlantaEspacio.assign(n, std::string());
    multiplicado.assign(n, 0);
    areasEspacio.assign(n, 0.0F);
    alturasEspacio.assign(n, 0.0F);
    techoEspacio.assign(n, std::string());
    suelosEspacio.assign(n, {});
    murosEspacio.assign(n, {});
    contornosEspacio.assign(n, {});

    nombresPlantas = NombresObjetos(lector_, "FLOOR ");

    nombresCondicionesOperacionales = NombresObjetos(lector_, "SPACE-CONDITIONS ");
    // The default's name goes last, where CrearCondiciones appends the default object. The
    // position of a name must be the position of its object, because CrearZonas finds one through
    // the other.
    nombresCondicionesOperacionales.emplace_back(CondicionesOperacionales::kNombrePorDefecto);
    nombresCondicionesSistemas = NombresObjetos(lector_, "SYSTEM-CONDITIONS ");
    nombresCondicionesSistemas.emplace_back(CondicionesSistemas::kNombrePorDefecto);
}

// Splits each function into four parallel lists, since the evaluator takes names, expressions,
// variable counts and variables separately. Entry i of each belongs to the same function.
void Edificio::EvaluarFunciones() {
    std::vector<std::string> nombres;
    std::vector<std::string> expresiones;
    std::vector<int> numVariables;
    std::vector<std::vector<std::string>> variables;
    for (const auto& nombre : NombresObjetos(lector_, "FUNCTION ")) {
        const auto bloque = ObjetoRequerido(lector_, "FUNCTION ", nombre);
        Funcion f = LeerFuncion(*bloque, nombre);
        nombres.push_back(f.nombre);
        expresiones.push_back(std::move(f.expresion));
        // Counted before the variables are moved out on the next line.
        numVariables.push_back(static_cast<int>(f.variables.size()));
        variables.push_back(std::move(f.variables));
    }
    Global2DeLaEjecucion().EvaluarFunciones(static_cast<int>(nombres.size()), nombres, expresiones,
                                            numVariables, variables);
}

void Edificio::LeerParametrosEdificio() {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    const ParametrosEdificio p = motor::LeerParametrosEdificio(lector_);
    tipoEdificio = p.tipo;
    azimutEdificio = p.azimut;
    xRef = p.xRef;
    yRef = p.yRef;
    refExacta = p.refExacta;
    dAislamientoPerimetral = p.dAislamientoPerimetral;
    raAislamientoPerimetral = p.raAislamientoPerimetral;
    Global2& g = Global2DeLaEjecucion();
    g.higrometriaHR = p.higrometria.hr;
    g.higrometriaG = p.higrometria.g;
    g.higrometriaN = p.higrometria.n;
    g.claseHigrometria = p.higrometria.clase;
    // The humidity data goes to the run services above and also to the environment that CrearZonas
    // hands to each zone.
    entornoZonas_.higrometriaEdificio = p.higrometria;
}

// Builds one object for each name, in the same order, and a default one at the end. With two named
// conditions the objects are 0 and 1 and the default is 2.
void Edificio::CrearCondiciones() {
    // LeerNombres must have run: it adds at least the default's name, and on an empty list this
    // subtraction would wrap round to a huge count.
    const std::size_t nOp = nombresCondicionesOperacionales.size() - 1;
    for (std::size_t i = 0; i < nOp; ++i) {
        const std::string& nombre = nombresCondicionesOperacionales[i];
        const auto bloque = ObjetoRequerido(lector_, "SPACE-CONDITIONS ", nombre);
        condicionesOperacionales.push_back(
            std::make_unique<CondicionesOperacionales>(*bloque, nombre));
    }
    condicionesOperacionales.push_back(std::make_unique<CondicionesOperacionales>());

    const std::size_t nSis = nombresCondicionesSistemas.size() - 1;
    for (std::size_t i = 0; i < nSis; ++i) {
        const std::string& nombre = nombresCondicionesSistemas[i];
        const auto bloque = ObjetoRequerido(lector_, "SYSTEM-CONDITIONS ", nombre);
        condicionesSistemas.push_back(std::make_unique<CondicionesSistemas>(*bloque));
    }
    condicionesSistemas.push_back(std::make_unique<CondicionesSistemas>());
}

// Without a solar-excitation object (a model built outside a run) there is no sky to compute.
void Edificio::PonerSuperficiesExcitacion() {
    if (Excitacion* excitacion = ExcitacionMotor()) {
        excitacion->PonerSuperficies(recintoEdificio.superficies, ventanas, superficiesMuros, 0);
    }
}

// The zones are created with or without a sky object; without one this does nothing.
void Edificio::CalcularFactoresCielo() {
    if (Excitacion* excitacion = ExcitacionMotor()) {
        excitacion->CalcularFactoresCielo(modo_);
    }
}

// Fills the environment shared by the zones first, then creates a zone for each space that is not
// multiplied. A space that names no known conditions is a fatal error.
void Edificio::CrearZonas() {
    const ValoresPorDefecto& defectos = DefectosDeLaEjecucion();
    entornoZonas_.noHabitables = defectos.noHabitables;
    entornoZonas_.pilar = LeerPuentePilar(lector_, defectos);

    zonas.clear();
    // Sized in one go and filled by position: a multiplied space leaves a null entry, so zone i
    // still belongs to space i. Code that walks the list has to allow for the nulls.
    zonas.resize(nombresEspacios.size());
    for (std::size_t i = 0; i < nombresEspacios.size(); ++i) {
        if (multiplicado[i] != 0) {
            continue;
        }
        const std::string& nombre = nombresEspacios[i];
        const auto bloque = ObjetoRequerido(lector_, "SPACE ", nombre);

        // Set again for each space, because the member would otherwise carry the previous space's
        // number into one that gives none.
        numeroPilares = defectos.pilaresPorZona;
        bloque->LeerEntero("PILLARS-NUMBER", numeroPilares);

        // Stays as it is when the space does not name its conditions. The search then fails unless
        // an object bears this name, so a missing keyword ends in the same fatal error as an
        // unknown one.
        std::string operacional = "FALLO";
        bloque->LeerTexto("SPACE-CONDITIONS", operacional);
        const auto op = std::find(nombresCondicionesOperacionales.begin(),
                                  nombresCondicionesOperacionales.end(), operacional);
        ComprobarFatal(op != nombresCondicionesOperacionales.end(),
                       "No se encuentra SPACE-CONDITIONS en zona: " + nombre);
        std::string sistema = "FALLO";
        bloque->LeerTexto("SYSTEM-CONDITIONS", sistema);
        const auto sis = std::find(nombresCondicionesSistemas.begin(),
                                   nombresCondicionesSistemas.end(), sistema);
        ComprobarFatal(sis != nombresCondicionesSistemas.end(),
                       "No se encuentra SYSTEM-CONDITIONS en zona: " + nombre);

        CalcularFactoresCielo();

        // The zone number is the negative value CrearCerramiento writes in idCaras for the same
        // space. The iterator distances turn a name's position into its object's.
        zonas[i] = std::make_unique<Zona>(-1 - static_cast<int>(i), nombre, areasEspacio[i],
                                          techoEspacio[i], suelosEspacio[i],
                                          *condicionesOperacionales[static_cast<std::size_t>(
                                              op - nombresCondicionesOperacionales.begin())],
                                          *condicionesSistemas[static_cast<std::size_t>(
                                              sis - nombresCondicionesSistemas.begin())],
                                          numeroPilares, alturasEspacio[i], lector_, entornoZonas_);
    }
}

// The keyword decides when it is present and the defaults do otherwise. Both DEFAULT- values turn
// the building's own partitions off and set one flag each.
void Edificio::LeerParticionesInternas() {
    sobrescribirParticiones = false;
    anadirParticiones = false;
    particionesPropias = true;
    std::string valor;
    // A non-zero answer means the keyword was not read, and the three defaults then replace the
    // values set above.
    if (lector_.LeerTexto("INTERNAL-PARTITIONS = ", valor) != 0) {
        const ValoresPorDefecto& defectos = DefectosDeLaEjecucion();
        sobrescribirParticiones = defectos.particionesPorDefectoSobrescritas;
        anadirParticiones = defectos.particionesPorDefectoAnadidas;
        particionesPropias = defectos.particionesPersonalizadas;
        return;
    }
    if (valor == "DEFAULT-OVERWRITTEN") {
        sobrescribirParticiones = true;
        particionesPropias = false;
    } else if (valor == "DEFAULT-ADDED") {
        anadirParticiones = true;
        particionesPropias = false;
    } else if (valor == "CUSTOM" || valor == "DIRECTO") {
        // An unknown value has the same effect as this branch, because the flags keep the values
        // they were given at the start.
        particionesPropias = true;
    }
}

void Edificio::AsignarElementosZonas() {
    Zona::AsignarElementos(zonas, elementos);
}

// The comparison is exact, and the first of two spaces with the same name is the one found.
// Callers must test for -1 before using the result as an index.
int Edificio::BuscarEspacio(std::string_view nombre) const {
    const auto it = std::find(nombresEspacios.begin(), nombresEspacios.end(), nombre);
    return it == nombresEspacios.end() ? -1 : static_cast<int>(it - nombresEspacios.begin());
}

// Every EXTERIOR-WALL, ROOF, INTERIOR-WALL and UNDERGROUND-WALL of the space being read, in that
// order of kinds, with their windows and doors.
void Edificio::CrearMuros() {
    const MurosEspacio& muros = murosEspacio[static_cast<std::size_t>(indiceEspacio)];
    const CrearVentanaMuro crearVentana = [](Edificio& edificio, const std::string& nombre,
                                             const MuroDeVentanas& muro) {
        return edificio.CrearVentana(nombre, muro);
    };
    // The order of kinds sets the surface numbers and the order in the table: an exterior wall
    // written after a roof still comes first. It also decides which ceiling name a space keeps,
    // since the last one created replaces the others.
    for (const auto& [clase, objetos] :
         {std::pair{kMuroExterior, &muros.exteriores}, std::pair{kCubierta, &muros.cubiertas},
          std::pair{kMuroInterior, &muros.interiores},
          std::pair{kMuroEnterrado, &muros.enterrados}}) {
        for (const ObjetoEnTexto& objeto : *objetos) {
            CrearCerramiento(*this, clase, objeto, crearVentana);
        }
    }
}

// A slab written from both its spaces refused; interior walls between zones out of the table,
// the generated partitions with "Particio.dat", and the table ordered zone by zone.
void Edificio::CrearParticiones() {
    // A space's level is the z of its outline's first vertex. Spaces without an outline keep the
    // initial entry, with no level or height filled in.
    std::vector<AlturaEspacio> alturas(nombresEspacios.size());
    for (std::size_t i = 0; i < alturas.size() && i < contornosEspacio.size(); ++i) {
        if (!contornosEspacio[i].empty() && i < alturasEspacio.size()) {
            alturas[i] = {contornosEspacio[i].front().z, alturasEspacio[i], true};
        }
    }
    // Searched before any partition is generated, while the positions it answers still refer to
    // the elements as they were written.
    if (const auto repetido = BuscarForjadoRepetido(elementos, alturas)) {
        ComprobarFatal(false, MensajeForjadoRepetido(*elementos[repetido->primero],
                                                     *elementos[repetido->segundo], *repetido,
                                                     nombresEspacios));
    }
    const ValoresPorDefecto& defectos = DefectosDeLaEjecucion();
    // Generated walls have no name and take the next number, as the written ones do; without run
    // services the number is 0.
    const FabricaParticion fabrica = [](const std::vector<float>& medidas,
                                        const std::vector<int>& idCaras) {
        Global2* g = Global2Motor();
        const int numero = g != nullptr ? g->SiguienteNumeroMuro() : 0;
        return std::unique_ptr<Elemento>(std::make_unique<Muro1D>(numero, 2, medidas, idCaras));
    };
    // A multiplied space has no zone and counts as habitable.
    const auto habitables = std::make_unique<bool[]>(zonas.size());
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        habitables[i] = zonas[i] == nullptr || zonas[i]->habitable;
    }
    ResultadoParticiones r =
        GenerarParticiones(elementos,
                           {nombresEspacios,
                            nombrePlantaEspacio,
                            alturasEspacio,
                            {habitables.get(), zonas.size()},
                            origenLocal},
                           fabrica, tolerancia, defectos.multiplicadorContornos);
    // Withdrawn walls are kept and not destroyed, because the enclosure still holds raw pointers
    // to their first-face outlines.
    for (auto& e : r.retirados) {
        elementosRetirados.push_back(std::move(e));
    }
    EscribirParticio(directorios->RutaTemporal("Particio.dat").string(), r.particio);
    // Done last, once generated partitions are in the table, so that they are sorted with the
    // rest.
    OrdenarElementosPorZona(elementos, multiplicado);
}

// Edge contours, their thermal bridges spread over the elements and the exposed perimeter of
// the ground-contact elements.
void Edificio::CrearContornosYPuentes() {
    // Runs on the final table, so the generated partitions take part and the withdrawn walls do
    // not.
    const ValoresPorDefecto& defectos = DefectosDeLaEjecucion();
    contornos = CalcularPuentesTermicos(elementos, ReglasPuentesDeDefectos(defectos), &lector_,
                                        tolerancia, defectos.multiplicadorContornos);
}

// "puentes.dat" in the current folder, read by other programs: not writing it is fatal.
void Edificio::EscribirPuentes() {
    // Qualified because this member has the same name as the free function.
    motor::EscribirPuentes("puentes.dat", contornos, origenLocal);
    // The contours serve only to write the file; after construction the list is empty.
    contornos.clear();
}

}  // namespace motor
