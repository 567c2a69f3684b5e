/*
 * Fills the building model from the BDL text held by a LeerBDL. One Importacion reads defaults,
 * libraries, polygons and the building's own block first, because outlines are later looked up by
 * name and unread spaces are noted on the building. It then walks floors, spaces, enclosures and
 * windows as nested loops over one shared reader cursor; each loop counts the headers in its
 * parent's text range and sets the cursor back after an element's children. Damaged headers are
 * located before the walk and cut those ranges short. Whatever is refused goes to the error log,
 * and refused spaces also to the building's list.
 */
#include "geometry/principal/importar_bdl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/claves_dos_valores.h"
#include "common/coordenadas.h"
#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/lista_textos.h"
#include "common/poligono.h"
#include "common/servicios_ui.h"
#include "common/valores_no_tomados.h"
#include "enclosures/crear_cerramiento.h"
#include "envelope/muro.h"
#include "envelope/muro_cubierta.h"
#include "envelope/ventana.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/condicion_por_vivienda.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/importar_bdl_avisos.h"
#include "geometry/principal/planta_actual.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_descripciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "platform/numeros.h"

namespace {

// One kind of header of the walk: how it is spelled, searched and located, the kind its elements
// are created with, and the reason logged when the walk passes it by.
struct Nivel {
    std::string_view palabra;   // of the headers
    std::string_view bloque;    // the keyword text that locates the block
    std::string_view busqueda;  // the keyword text that finds its headers
    int tipo;                   // given to the factory
    bool conVentanas;
    std::string_view noLeido;  // why a header of it that no element took was not read
};

// The literal is split after the escape because a hex escape takes in every hex digit that
// follows: unsplit, the "d" of "do" would be read as part of \xED. The other split literals here
// have the same reason.
constexpr std::string_view kFueraDeEspacio =
    "no est\xE1 dentro de un espacio le\xED"
    "do";

constexpr Nivel kPlanta = {"FLOOR", "FLOOR", "FLOOR",
                           1,       false,   "un bloque anterior no se ha podido leer"};
// AnotarEspacioNoLeido recognises this level by its address, so it has to be handed on by
// reference; a copy would no longer count as a space.
constexpr Nivel kEspacio = {"SPACE",
                            "SPACE ",
                            "SPACE ",
                            2,
                            false,
                            "no est\xE1 dentro de una planta le\xED"
                            "da"};
constexpr Nivel kVentana = {"WINDOW",
                            "WINDOW ",
                            "WINDOW ",
                            4,
                            false,
                            "no est\xE1 en el alcance de un muro le\xED"
                            "do"};

// The enclosures of a space, in the order they are read.
constexpr Nivel kCerramientos[] = {
    {"EXTERIOR-WALL", "EXTERIOR-WALL ", "EXTERIOR-WALL", 3, true, kFueraDeEspacio},
    {"TROMBE-WALL", "TROMBE-WALL ", "TROMBE-WALL", 41, true, kFueraDeEspacio},
    {"INTERIOR-WALL", "INTERIOR-WALL ", "INTERIOR-WALL", 5, true, kFueraDeEspacio},
    {"UNDERGROUND-WALL", "UNDERGROUND-WALL ", "UNDERGROUND-WALL", 6, false, kFueraDeEspacio},
    {"ROOF", "ROOF ", "ROOF", 8, true, kFueraDeEspacio},
};

// Must equal the kind of INTERIOR-WALL in kCerramientos, since AvisarVecinosDesconocidos picks the
// interior walls out of the finished model by it.
constexpr int kParedInterior = 5;

// The kind code of a header keyword, for the prefix of the error list's lines.
int TipoDePalabra(std::string_view palabra) {
    // The single levels are tried first, then the enclosure table, so a kind added to
    // kCerramientos is found here without a change.
    for (const Nivel* nivel : {&kPlanta, &kEspacio, &kVentana}) {
        if (nivel->palabra == palabra) {
            return nivel->tipo;
        }
    }
    for (const Nivel& nivel : kCerramientos) {
        if (nivel.palabra == palabra) {
            return nivel.tipo;
        }
    }
    // The same -1 heads the log lines of this import that concern the whole text rather than one
    // kind of element.
    return -1;
}

// Called between the stages and once for each floor, space and enclosure read, so that pending
// messages are handled during a long import.
void ProcesarMensajes() {
    ServiciosActuales().ProcesarMensajesPendientes();
}

// Writes a header as the log shows it: the name P01 with the keyword FLOOR gives "P01" = FLOOR,
// quotes included.
std::string Cabecera(std::string_view nombre, std::string_view palabra) {
    return "\"" + std::string(nombre) + "\" = " + std::string(palabra);
}

// The block of that keyword and name, located as the file writes it; null when it cannot be cut.
std::unique_ptr<LeerBDL> Bloque(const LeerBDL& lector, std::string_view palabra,
                                std::string nombre) {
    if (nombre.empty()) {
        return nullptr;
    }
    // Works on the parameter in place, which is why the name is taken by value: the caller keeps
    // its unquoted one.
    PonerComillas(nombre);
    bool encontrado = false;
    auto bloque = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
    // The flag decides, not the pointer: whatever came back is dropped when the block was not
    // found. The explicit move is needed because a conditional expression, unlike a plain return
    // of a local, does not move by itself.
    return encontrado ? std::move(bloque) : nullptr;
}

// Picks the geometry call by the element's class; the first class that matches is used, and an
// element of none of the four is left as it is.
void CalcularGeometria(ObjetoBase& elemento) {
    if (auto* planta = dynamic_cast<Planta*>(&elemento)) {
        planta->CalcularGeometria3D();
    } else if (auto* espacio = dynamic_cast<Espacio*>(&elemento)) {
        espacio->CalcularGeometria3D();
    } else if (auto* muro = dynamic_cast<Muro*>(&elemento)) {
        muro->CalcularGeometria3D();
    } else if (auto* ventana = dynamic_cast<Ventana*>(&elemento)) {
        ventana->CalcularGeometria3D();
    }
}

// A window is placed along its wall's first side: one wider than that side is reported.
void ComprobarAnchura(const ObjetoBase& muro, const ObjetoBase& ventana) {
    const Coordenadas* puntos = muro.ObtenerCoordenadas();
    if (puntos == nullptr || puntos->NumeroPuntos() < 2) {
        return;
    }
    // As kept: in site coordinates single precision measures half-metre steps.
    const Vec3d a = puntos->Punto(0);
    // The length is taken in three dimensions, so a side that rises counts with its sloping length
    // and not with its plan projection.
    const Vec3d b = puntos->Punto(1);
    const double largo = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    float anchura = 0.0F;
    ventana.ObtenerReal("Anchura", anchura);
    constexpr double kHolgura = 1e-3;  // metres
    // One millimetre of excess is tolerated: on a side of 3 m a width of 3.0005 passes and one of
    // 3.002 is reported. The window is kept either way; this is a notice, not a refusal.
    if (anchura > largo + kHolgura) {
        FicheroLog::Instancia().AnadirError(
            kVentana.tipo, ventana.ObtenerNombre() + ": su anchura (" +
                               plataforma::FormatoC("%g", static_cast<double>(anchura)) +
                               ") es mayor que la del muro " + muro.ObtenerNombre() + " (" +
                               plataforma::FormatoC("%g", largo) + ").");
    }
}

// The outline the element names, when the polygon list holds it.
const Poligono* ContornoDe(const ObjetoBase& elemento) {
    std::string nombre;
    elemento.ObtenerTexto("Poligono", nombre);
    // The cast also turns a null search result, or an entry that is no Poligono, into null, so
    // callers need a single test.
    return dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
}

// An outline whose vertices give a point, a length or an area that is not finite (vertices near
// the largest double), or that lies or is placed beyond the map's limit, is refused: the element
// is placed on nothing and no generation uses it. Why, when it refused it.
std::optional<std::string> AvisarContornoRechazado(const ObjetoBase& elemento, int tipo) {
    // No outline at all is not a refusal: the function returns empty and logs nothing, so a caller
    // cannot take an empty result as proof that an outline exists.
    const Poligono* poligono = ContornoDe(elemento);
    if (poligono == nullptr) {
        return std::nullopt;
    }
    const auto* planta = dynamic_cast<const Planta*>(&elemento);
    const auto* espacio = dynamic_cast<const Espacio*>(&elemento);
    // An outline with sound measures of its own can still end up beyond the limit once the element
    // is placed. Floors and spaces are asked for that; for other elements this stays false.
    const bool colocadoFuera = (planta != nullptr && planta->ColocadaFueraDelMapa()) ||
                               (espacio != nullptr && espacio->ColocadoFueraDelMapa());
    std::string causa;
    // The faults of the outline itself come before the placement, so an element with both is
    // reported with the first. Each text begins with its own blank or comma, as it is joined
    // straight onto the outline's name below.
    switch (poligono->ComprobarMedidas()) {
        case Poligono::Medidas::NoFinitas:
            causa = " da puntos, longitudes o \xE1reas que no son finitos";
            break;
        case Poligono::Medidas::FueraDelMapa:
            causa = " tiene v\xE9rtices a m\xE1s de 1e8 m del origen del mapa";
            break;
        case Poligono::Medidas::MalEscrita: {
            // Relies on MalEscrita going together with a vertex that VerticeIlegible can give.
            const VerticeMalEscrito& malo = *poligono->VerticeIlegible();
            // Two of the faults concern a written vertex, and the text then says "el vértice"
            // before the key; for the others the key stands alone, as it need not be a vertex.
            const bool deVertice = malo.falta == VerticeMalEscrito::Falta::NoSonDosNumeros ||
                                   malo.falta == VerticeMalEscrito::Falta::SinParentesis;
            causa = std::string(deVertice ? " tiene el v\xE9rtice " : " tiene ") + malo.clave +
                    " escrito " + malo.texto + ", que " +
                    std::string(MotivoVerticeMalEscrito(malo.falta));
            break;
        }
        // Sound measures end the check without a refusal unless the placed position was found out
        // of range above.
        case Poligono::Medidas::Validas:
            if (!colocadoFuera) {
                return std::nullopt;
            }
            causa = ", una vez situado, queda a m\xE1s de 1e8 m del origen del mapa";
            break;
    }
    causa = "su contorno " + poligono->ObtenerNombre() + causa;
    FicheroLog::Instancia().AnadirError(
        tipo, elemento.ObtenerNombre() + ": " + causa +
                  "; no se usa, el elemento no se sit\xFA"
                  "a ni se dibuja, y la generaci\xF3n de cerramientos no puede usarlo.");
    // The cause goes back without the element's name and without the closing advice, so that
    // LeerElemento can build the note of an unread space from the same words.
    return causa;
}

// The quoted name that opens a header line, else the whole line.
std::string NombreDeCabecera(const std::string& linea) {
    // In "E01" = SPACE the quotes are at 0 and 4, so three characters from position 1 are taken:
    // E01. With no quote, or with one that is not closed, the end is npos and the whole line
    // serves as the name.
    const std::size_t inicio = linea.find('"');
    const std::size_t fin = inicio == std::string::npos ? inicio : linea.find('"', inicio + 1);
    return fin == std::string::npos ? linea : linea.substr(inicio + 1, fin - inicio - 1);
}

// What LeerElemento tells LeerCabeceras: after Leido the children are read, after Saltado the walk
// goes on to the next header, after SinBloque it ends for that parent.
enum class Lectura { Leido, Saltado, SinBloque };

// A single import, run once. It keeps references to the window state and the reader, which must
// outlive it. Its own fields build on each other: BuscarDanos fills danadas_ and lineas_ before
// the walk uses them, and the walk completes tomadas_ before AvisarNoLeidos compares against it.
class Importacion {
  public:
    Importacion(EstadoVentanaPrincipal& estado, LeerBDL& lector)
        : estado_(estado), lector_(lector) {}

    void Ejecutar();

  private:
    void LeerDefectos();
    void LeerLibrerias();
    void LeerEdificio();
    void LeerPlantas();
    void LeerEspacios(Planta& planta, const std::string& nombrePlanta);
    void LeerCerramientos(Espacio& espacio, Planta& planta, const std::string& nombreEspacio,
                          std::size_t inicioEspacio, std::size_t finEspacio);
    void LeerVentanas(ObjetoBase& cerramiento, std::string_view palabra, const std::string& nombre,
                      std::size_t finEspacio);
    void LlenarSelectorPlantas();

    // Damaged headers, each reported; the ranges of the elements before them end there, so that
    // what follows one is never given to the element before it.
    void BuscarDanos();
    std::size_t HastaDano(std::size_t fin, std::size_t desde, NivelCabecera nivel) const;
    bool EnLineaDanada(std::size_t posicion) const;
    // Headers that no read element took in: their parent was not read, or (windows) no wall's
    // range holds them.
    void AvisarNoLeidos();
    // An interior wall whose NEXT-TO names no space read: the pairing finds it no neighbour by
    // that name.
    void AvisarVecinosDesconocidos() const;
    // A key written twice in the block whose header keyword is at that position.
    void AvisarClavesConDosValores(std::string_view texto) const;
    void AvisarClaveRepetida(const Nivel& nivel, const std::string& nombre,
                             std::size_t cabecera) const;
    // A space of the file that the model does not hold as read, for the calculation to refuse.
    void AnotarEspacioNoLeido(const Nivel& nivel, std::string nombre, std::string motivo);
    // Spaces read whose outline was refused by any check, and not yet noted.
    void AnotarEspaciosSinSituar();
    // A LONG-NAME that repeats the name of another space of its floor is made unique.
    void NombreUnico(Planta& planta, ObjetoBase& espacio);
    void ComprobarContorno(ObjetoBase& espacio);
    // Gives 0 while there is no line table, that is before BuscarDanos has run or when the reader
    // holds no text.
    int Linea(std::size_t posicion) const { return lineas_ ? lineas_->Linea(posicion) : 0; }

    // Creates the element under its parent and lets it read its block and draw itself.
    Lectura LeerElemento(ObjetoBase& padre, const Nivel& nivel, const std::string& nombre,
                         ObjetoBase*& elemento);
    // Reads the next n headers found from the cursor under the parent; after each element read,
    // `despues` reads what it holds and the cursor goes back to just past its header. A block
    // that cannot be cut out ends the walk.
    template <typename Despues>
    void LeerCabeceras(ObjetoBase& padre, const Nivel& nivel, std::string_view busqueda, int n,
                       Despues despues);

    EstadoVentanaPrincipal& estado_;
    // Its cursor is shared by the nested walks: a walk over children leaves it wherever it
    // stopped, and LeerCabeceras puts it back for the next sibling.
    LeerBDL& lector_;
    // Names read so far, per keyword, as the file writes them.
    std::map<std::string, std::set<std::string>, std::less<>> leidos_;
    // Holds damaged headers and loose blocks together, sorted by position once BuscarDanos ends;
    // the binary search in EnLineaDanada depends on that order.
    std::vector<CabeceraDanada> danadas_;
    std::unique_ptr<LineasDelTexto> lineas_;
    // Keyword positions of the headers taken (read or reported).
    std::unordered_set<std::size_t> tomadas_;
};

// The order carries dependencies. The building is set and its list of unread spaces cleared before
// BuscarDanos adds to it; polygons are loaded before elements look up their outlines; damage is
// known before ranges are measured. The checks after LeerPlantas need the complete walk, and the
// floor selector is filled from the floors then in the building.
void Importacion::Ejecutar() {
    estado_.datosGenerales = &DatosGenerales::Instancia();
    LeerDefectos();
    ProcesarMensajes();
    ProcesarMensajes();
    LeerLibrerias();
    ProcesarMensajes();
    ProcesarMensajes();
    estado_.poligonos = &bdPoligonos::Instancia();
    estado_.poligonos->LeerDeBDL(lector_);
    ProcesarMensajes();
    LeerEdificio();
    ProcesarMensajes();
    BuscarDanos();
    LeerPlantas();
    AvisarNoLeidos();
    AnotarEspaciosSinSituar();
    AvisarVecinosDesconocidos();
    ProcesarMensajes();
    LlenarSelectorPlantas();
    ProcesarMensajes();
}

// Without a DEFECTOS block, or with one that cannot be cut out, the current defaults are left
// untouched.
void Importacion::LeerDefectos() {
    if (lector_.ContarClave("DEFECTOS") == 0) {
        return;
    }
    // Headers are searched onwards from the cursor, so it goes back to the start before the name
    // is asked for.
    lector_.Rebobinar();
    std::string nombre;
    lector_.SiguienteNombreObjeto("DEFECTOS", nombre);
    if (const auto bloque = Bloque(lector_, "DEFECTOS", nombre)) {
        estado_.defectos->LeerDeBDL(*bloque);
    }
}

void Importacion::LeerLibrerias() {
    bdDescripcionCondicion::Instancia().LeerDeBDL(lector_);
    bdCondicionOperacion::Instancia(0)->LeerDeBDL(lector_);
    lector_.Rebobinar();
    // Annual schedules copy their week and day schedules while they are read; only they stay.
    bdHorariosDiarios* diarios = bdHorariosDiarios::Instancia(0);
    bdHorariosSemanales* semanales = bdHorariosSemanales::Instancia(0);
    diarios->LeerDeBDL(lector_);
    semanales->LeerDeBDL(lector_);
    bdHorariosAnuales::Instancia(0)->LeerDeBDL(lector_);
    // Both helper libraries are emptied and then released, in the reverse of the order they were
    // read in. The two pointers are not to be used after that.
    semanales->Vaciar();
    semanales->LiberarInstancia();
    diarios->Vaciar();
    diarios->LiberarInstancia();
}

void Importacion::LeerEdificio() {
    estado_.edificio = &ObtenerEdificio("Edificio");
    // Emptied before the damage search and the walk add to it, so that the list speaks of this
    // import alone.
    estado_.edificio->espaciosNoLeidos.clear();
    lector_.Rebobinar();
    std::string nombre;
    lector_.SiguienteNombreObjeto("BUILD-PARAMETERS", nombre);
    // The name "0" ends the reading here: the building then gets neither its parameters nor the
    // condition that follows from the dwelling type.
    if (nombre == "0") {
        return;
    }
    if (const auto bloque = Bloque(lector_, "BUILD-PARAMETERS", nombre)) {
        estado_.edificio->LeerDeBDL(*bloque);
        std::string tipoVivienda;
        estado_.datosGenerales->ObtenerTexto("TipoVivienda", tipoVivienda);
        // Applied after the block has been read, so it works on the building with the file's
        // values already in it.
        AplicarCondicionPorTipoVivienda(*estado_.edificio, tipoVivienda);
    }
}

// Three refusals come before the read: a name already used for this keyword, a parent that yields
// no child of the asked kind, and a block that cannot be cut out. Each is logged and, for a space,
// noted on the building. `elemento` is for use only when the result is Leido.
Lectura Importacion::LeerElemento(ObjetoBase& padre, const Nivel& nivel, const std::string& nombre,
                                  ObjetoBase*& elemento) {
    const std::string_view palabra = nivel.palabra;
    const int tipo = nivel.tipo;
    elemento = nullptr;
    // One set per keyword for the whole file: a floor and a space may share a name, but a second
    // space P01_E01 is refused even under another floor.
    auto& leidos = leidos_[std::string(palabra)];
    if (leidos.count(nombre) != 0) {
        FicheroLog::Instancia().AnadirError(
            tipo, "Bloque repetido, no se lee: " + Cabecera(nombre, palabra));
        AnotarEspacioNoLeido(nivel, nombre, "su bloque se repite y el segundo no se lee");
        return Lectura::Saltado;
    }
    // Entered before the attempt, so a later block of the same name counts as repeated even if
    // this one is refused below.
    leidos.insert(nombre);
    auto* contenedor = dynamic_cast<Contenedor*>(&padre);
    // The parent may return a name other than the one asked for, so the child is looked up by what
    // it returned. A parent that is no container creates nothing, and the lookup then decides.
    const std::string dado =
        contenedor != nullptr ? contenedor->CrearHijoConNombre(nombre, tipo, false) : nombre;
    elemento = padre.BuscarPorNombre(dado);
    // The lookup goes by name alone and can meet the parent itself or an element of another kind;
    // neither may be filled from this block. Callers cast the result on the strength of this test.
    if (elemento == &padre || (elemento != nullptr && elemento->ObtenerTipo() != tipo)) {
        elemento = nullptr;
    }
    if (elemento == nullptr) {
        FicheroLog::Instancia().AnadirError(
            tipo, "Bloque no admitido, no se lee: " + Cabecera(nombre, palabra));
        AnotarEspacioNoLeido(nivel, nombre, "su bloque no se admite");
        return Lectura::Saltado;
    }
    // The block is sought under the name the file writes, not under the one the parent gave.
    const auto bloque = Bloque(lector_, nivel.bloque, nombre);
    if (!bloque) {
        FicheroLog::Instancia().AnadirError(
            tipo, "No se puede leer el bloque " + Cabecera(nombre, palabra));
        AnotarEspacioNoLeido(nivel, nombre, "su bloque no se puede leer");
        return Lectura::SinBloque;
    }
    elemento->LeerDeBDL(*bloque);
    // The geometry is computed from what the block has just set, so the read comes first.
    CalcularGeometria(*elemento);
    // A refused outline does not undo the read: the element stays in the model and its children
    // are still read, but a space is noted as one the calculation cannot take as read.
    if (const auto causa = AvisarContornoRechazado(*elemento, tipo)) {
        AnotarEspacioNoLeido(nivel, nombre,
                             *causa +
                                 " y no se sit\xFA"
                                 "a");
    }
    return Lectura::Leido;
}

// The search knows nothing of the parent's end; the count n, taken by the caller over the parent's
// range, is what keeps the walk inside it. Every header met uses up one of the n steps, whether it
// is read, skipped or damaged.
template <typename Despues>
void Importacion::LeerCabeceras(ObjetoBase& padre, const Nivel& nivel, std::string_view busqueda,
                                int n, Despues despues) {
    for (int i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector_.SiguienteNombreObjeto(busqueda, nombre)) {
            return;
        }
        const std::size_t cursor = lector_.ObtenerCursor();
        // The position just before the cursor identifies a header, here, in EnLineaDanada and in
        // AvisarNoLeidos alike. It is marked before the read, so a header refused with its own
        // message is not reported a second time as unread.
        tomadas_.insert(cursor - 1);
        if (EnLineaDanada(cursor - 1)) {
            continue;  // reported with the damaged headers
        }
        ObjetoBase* elemento = nullptr;
        const Lectura lectura = LeerElemento(padre, nivel, nombre, elemento);
        if (lectura == Lectura::SinBloque) {
            return;
        }
        if (lectura == Lectura::Leido) {
            AvisarClaveRepetida(nivel, nombre, cursor - 1);
            despues(*elemento, nombre);
            // The children's walks have moved the shared cursor; without this the search for the
            // next sibling would start from wherever they ended. A skipped header has run no such
            // walk and needs no return.
            lector_.PonerCursor(cursor);
        }
    }
}

void Importacion::LeerPlantas() {
    // Floors have no parent range, so the count covers the whole text; spaces and their contents
    // are read from within the callback.
    const int n = lector_.ContarClave(kPlanta.palabra);
    lector_.Rebobinar();
    LeerCabeceras(*estado_.edificio, kPlanta, kPlanta.palabra, n,
                  [this](ObjetoBase& planta, const std::string& nombre) {
                      ProcesarMensajes();
                      // The cast holds because LeerElemento hands on elements of the floor kind
                      // alone.
                      LeerEspacios(static_cast<Planta&>(planta), nombre);
                  });
}

void Importacion::LeerEspacios(Planta& planta, const std::string& nombrePlanta) {
    std::size_t inicio = 0;
    std::size_t fin = LeerBDL::npos;
    if (!lector_.BuscarObjeto(kPlanta.palabra, nombrePlanta, inicio, fin)) {
        return;
    }
    // The cut comes before the count, so that spaces behind a damaged floor header are not counted
    // for this floor. They stay untaken, and AvisarNoLeidos reports them.
    fin = HastaDano(fin, inicio, NivelCabecera::Planta);
    const int n = lector_.ContarObjetosHasta(inicio, fin, "SPACE ");
    lector_.PonerCursor(inicio);
    LeerCabeceras(planta, kEspacio, "SPACE ", n,
                  [this, &planta, fin](ObjetoBase& espacio, const std::string& nombre) {
                      // The name is settled first, so that the outline's message already carries
                      // the name the space ends up with.
                      NombreUnico(planta, espacio);
                      ComprobarContorno(espacio);
                      ProcesarMensajes();
                      std::size_t inicioEspacio = 0;
                      std::size_t finEspacio = LeerBDL::npos;
                      // Sought by the file's name, since NombreUnico may just have changed the
                      // shown one. If the range is not found, the space stays without enclosures.
                      if (lector_.BuscarObjeto("SPACE ", nombre, inicioEspacio, finEspacio)) {
                          // What follows the floor's end belongs to the next floor's spaces.
                          finEspacio = HastaDano(std::min(finEspacio, fin), inicioEspacio,
                                                 NivelCabecera::Espacio);
                          LeerCerramientos(static_cast<Espacio&>(espacio), planta, nombre,
                                           inicioEspacio, finEspacio);
                      }
                  });
}

void Importacion::LeerCerramientos(Espacio& espacio, Planta& planta,
                                   const std::string& nombreEspacio, std::size_t inicioEspacio,
                                   std::size_t finEspacio) {
    // The space's range is walked once for each kind, with the cursor back at its start each time.
    // Enclosures are therefore created grouped by kind, in the table's order, and in file order
    // within a kind.
    for (const Nivel& nivel : kCerramientos) {
        const int n = lector_.ContarObjetosHasta(inicioEspacio, finEspacio, nivel.palabra);
        lector_.PonerCursor(inicioEspacio);
        LeerCabeceras(espacio, nivel, nivel.palabra, n,
                      [&](ObjetoBase& cerramiento, const std::string& nombre) {
                          if (auto* cubierta = dynamic_cast<MuroCubierta*>(&cerramiento)) {
                              // A roof is told its floor and the file's name of its space right
                              // after its own block, before its windows are read.
                              cubierta->PonerEspacioDeOrigen(&planta, nombreEspacio);
                          }
                          ProcesarMensajes();
                          if (nivel.conVentanas) {
                              LeerVentanas(cerramiento, nivel.palabra, nombre, finEspacio);
                          }
                      });
    }
}

// The windows of an enclosure end at the nearest of three limits: its own end, the space's end and
// the next damaged header. With those at 900, 700 and 650, windows are counted up to 650.
void Importacion::LeerVentanas(ObjetoBase& cerramiento, std::string_view palabra,
                               const std::string& nombre, std::size_t finEspacio) {
    std::size_t inicio = 0;
    std::size_t fin = LeerBDL::npos;
    if (!lector_.BuscarObjetoHastaMuro(palabra, nombre, inicio, fin)) {
        return;
    }
    // A space's range that runs to the end of the text leaves the enclosure's own end.
    const std::size_t limite =
        HastaDano(finEspacio == LeerBDL::npos ? fin : std::min(fin, finEspacio), inicio,
                  NivelCabecera::Cerramiento);
    const int n = lector_.ContarObjetosHasta(inicio, limite, kVentana.palabra);
    lector_.PonerCursor(inicio);
    LeerCabeceras(cerramiento, kVentana, "WINDOW ", n,
                  [&cerramiento](ObjetoBase& ventana, const std::string&) {
                      ComprobarAnchura(cerramiento, ventana);
                  });
}

// Runs on the raw text, before any floor is read. Without a text there is no line table and no
// damage list, and the walk then goes by the readable headers alone.
void Importacion::BuscarDanos() {
    const std::string* texto = lector_.Contenido();
    if (texto == nullptr) {
        return;
    }
    lineas_ = std::make_unique<LineasDelTexto>(*texto);
    danadas_ = BuscarCabecerasDanadas(*texto);
    for (const CabeceraDanada& d : danadas_) {
        FicheroLog::Instancia().AnadirError(TipoDePalabra(d.palabra),
                                            "L\xEDnea " + std::to_string(Linea(d.posicion)) + ": " +
                                                d.linea + " no es una cabecera de " + d.palabra +
                                                "; ni el elemento ni lo que contiene se leen.");
        // A damaged space header means a space missing from the model, so it is noted as well as
        // logged. For other levels the log line is enough.
        if (d.nivel == NivelCabecera::Espacio) {
            AnotarEspacioNoLeido(kEspacio, NombreDeCabecera(d.linea),
                                 "la l\xEDnea " + std::to_string(Linea(d.posicion)) + ", " +
                                     d.linea + ", no es una cabecera de SPACE");
        }
    }
    // Collected after the loop above so that they get a message of their own: they have lost their
    // header, rather than having a bad one.
    for (CabeceraDanada& suelto : BuscarBloquesSinCabecera(*texto)) {
        FicheroLog::Instancia().AnadirError(
            TipoDePalabra(suelto.palabra),
            "L\xEDnea " + std::to_string(Linea(suelto.posicion)) + ": " + suelto.linea +
                " est\xE1 fuera de todo bloque: falta la cabecera de su elemento, y lo que le "
                "sigue no se da al elemento anterior.");
        danadas_.push_back(std::move(suelto));
    }
    // The two searches were appended one after the other, so their positions can interleave.
    std::ranges::sort(danadas_, {}, &CabeceraDanada::posicion);
    AvisarClavesConDosValores(*texto);
    if (const auto cabecera = BloqueSinCerrar(*texto)) {
        FicheroLog::Instancia().AnadirError(
            -1, "El fichero termina dentro del bloque " + *cabecera +
                    ", que no tiene \"..\": est\xE1 cortado y el edificio puede estar incompleto.");
        FicheroLog::Instancia().MarcarCabecera(*cabecera);
    }
}

// With an end at 900 and the next damaged header at 600 the range ends at 600; if that header lies
// at 950, 900 stays.
std::size_t Importacion::HastaDano(std::size_t fin, std::size_t desde, NivelCabecera nivel) const {
    return std::min(fin, SiguienteCabeceraDanada(danadas_, desde, nivel));
}

// Steps back from the first damage beyond the position to the last one at or before it, and tests
// whether its line reaches that far. A line at 100 with 20 characters covers 100 to 119: position
// 110 is inside, 125 is not, and 90 has no damage before it.
bool Importacion::EnLineaDanada(std::size_t posicion) const {
    auto d =
        std::upper_bound(danadas_.begin(), danadas_.end(), posicion,
                         [](std::size_t p, const CabeceraDanada& c) { return p < c.posicion; });
    if (d == danadas_.begin()) {
        return false;
    }
    --d;
    return posicion < d->posicion + d->linea.size();
}

// Goes over the whole text again, kind by kind, and reports the headers whose positions the walk
// did not mark. Those on damaged lines are left out, as BuscarDanos has named them already.
void Importacion::AvisarNoLeidos() {
    std::vector<const Nivel*> niveles = {&kPlanta, &kEspacio};
    for (const Nivel& nivel : kCerramientos) {
        niveles.push_back(&nivel);
    }
    niveles.push_back(&kVentana);
    for (const Nivel* nivel : niveles) {
        const int n = lector_.ContarClave(nivel->busqueda);
        // Each kind is searched from the top, as the previous search left the cursor at its last
        // find.
        lector_.Rebobinar();
        for (int i = 0; i < n; ++i) {
            std::string nombre;
            if (!lector_.SiguienteNombreObjeto(nivel->busqueda, nombre)) {
                break;
            }
            const std::size_t posicion = lector_.ObtenerCursor() - 1;
            if (tomadas_.count(posicion) != 0 || EnLineaDanada(posicion)) {
                continue;
            }
            FicheroLog::Instancia().AnadirError(
                nivel->tipo, "L\xEDnea " + std::to_string(Linea(posicion)) + ": " +
                                 Cabecera(nombre, nivel->palabra) +
                                 " no se lee: " + std::string(nivel->noLeido) + ".");
            AnotarEspacioNoLeido(*nivel, nombre, std::string(nivel->noLeido));
        }
    }
}

// Works in two steps: all space names are gathered before any wall is judged, because a wall may
// name a space that comes later in the building.
void Importacion::AvisarVecinosDesconocidos() const {
    std::set<std::string, std::less<>> espacios;
    std::vector<const ObjetoBase*> paredes;
    const Edificio& edificio = *estado_.edificio;
    for (int p = 0; p < edificio.NumeroHijos(); ++p) {
        const ObjetoBase& planta = *edificio.ObtenerHijo(p);
        for (int e = 0; e < planta.NumeroHijos(); ++e) {
            const auto* espacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(e));
            if (espacio == nullptr) {
                continue;
            }
            // A wall may name its neighbour by the shown name or by the BDL one, and the shown
            // name may have been changed by NombreUnico, so either counts as known.
            espacios.insert(espacio->ObtenerNombre());
            espacios.insert(espacio->ObtenerNombreBDL());
            for (int c = 0; c < espacio->NumeroHijos(); ++c) {
                const ObjetoBase* cerramiento = espacio->ObtenerHijo(c);
                // Green marks a value left at its default. Starting from green also leaves out a
                // wall for which ObtenerColor writes nothing, so walls without a neighbour of
                // their own are not reported.
                PropiedadColor leido = kColorVerde;
                cerramiento->ObtenerColor("Vecino", leido);
                if (cerramiento->ObtenerTipo() == kParedInterior && leido != kColorVerde) {
                    paredes.push_back(cerramiento);
                }
            }
        }
    }
    for (const ObjetoBase* pared : paredes) {
        std::string vecino;
        pared->ObtenerTexto("Vecino", vecino);
        if (espacios.count(vecino) == 0) {
            // The wall's origin decides whether the notice speaks of a floor, a ceiling or, for
            // any other origin, a side.
            const std::string origen = TextoPropiedad(*pared, "Origen");
            const LugarMuro lugar = EsOrigenDeSuelo(origen)   ? LugarMuro::Suelo
                                    : EsOrigenDeTecho(origen) ? LugarMuro::Techo
                                                              : LugarMuro::Lado;
            FicheroLog::Instancia().AnadirError(
                kParedInterior, AvisoVecinoDesconocido(pared->ObtenerNombre(), vecino, lugar));
        }
    }
}

// Whichever of the two values the user meant, the file says two things, and both programs read
// only the first: named, and noted so that a calculation refuses.
void Importacion::AvisarClavesConDosValores(std::string_view texto) const {
    for (ClaveConDosValores& repetida : BuscarClavesConDosValores(texto)) {
        FicheroLog::Instancia().AnadirError(
            -1, repetida.elemento + ": " + repetida.clave +
                    " se escribe dos veces con valores distintos, " + repetida.primero +
                    " en la l\xEDnea " + std::to_string(Linea(repetida.posicionPrimero)) + " y " +
                    repetida.segundo + " en la l\xEDnea " +
                    std::to_string(Linea(repetida.posicionSegundo)) + "; solo se lee el primero.");
        // Both readings are noted under the same element and key. The element's name is copied
        // here and moved in the second note, which is its last use.
        AnotarValorNoTomado({repetida.elemento, repetida.clave, std::move(repetida.primero)});
        AnotarValorNoTomado(
            {std::move(repetida.elemento), repetida.clave, std::move(repetida.segundo)});
    }
}

void Importacion::AvisarClaveRepetida(const Nivel& nivel, const std::string& nombre,
                                      std::size_t cabecera) const {
    const std::string* texto = lector_.Contenido();
    // A position beyond the text would make substr throw, so it is turned away together with a
    // missing text.
    if (texto == nullptr || cabecera >= texto->size()) {
        return;
    }
    const std::size_t cierre = texto->find("..", cabecera);
    // The view runs from the header keyword to the closing ".." inclusive: from 40 with the dots
    // at 95 it is 57 characters long, up to 96. Without a close it runs to the end of the text.
    // Positions found in it are relative, so the start is added again for the line number.
    const std::string_view bloque = std::string_view(*texto).substr(
        cabecera, cierre == std::string::npos ? std::string::npos : cierre + 2 - cabecera);
    if (const auto repetida = BuscarClaveRepetida(bloque)) {
        FicheroLog::Instancia().AnadirError(
            nivel.tipo, Cabecera(nombre, nivel.palabra) + ": la clave " + repetida->clave +
                            " se repite en la l\xEDnea " +
                            std::to_string(Linea(cabecera + repetida->posicion)) +
                            "; puede faltar ah\xED la cabecera de otro elemento.");
    }
}

void Importacion::AnotarEspacioNoLeido(const Nivel& nivel, std::string nombre, std::string motivo) {
    // Compares addresses, not contents, so that callers can pass any level and leave the choice to
    // this test.
    if (&nivel != &kEspacio) {
        return;
    }
    estado_.edificio->espaciosNoLeidos.push_back({std::move(nombre), std::move(motivo)});
}

// A last sweep over the finished model for refused outlines that the read itself did not note.
// Spaces already in the list, matched by BDL name, are left out so that each gets one reason.
void Importacion::AnotarEspaciosSinSituar() {
    std::vector<EspacioNoLeido>& anotados = estado_.edificio->espaciosNoLeidos;
    const Edificio& edificio = *estado_.edificio;
    for (int p = 0; p < edificio.NumeroHijos(); ++p) {
        const ObjetoBase& planta = *edificio.ObtenerHijo(p);
        for (int e = 0; e < planta.NumeroHijos(); ++e) {
            const auto* espacio = dynamic_cast<const Espacio*>(planta.ObtenerHijo(e));
            // The list is searched last, so just the spaces with a refused outline pay for it.
            if (espacio == nullptr || !espacio->ContornoRechazado() ||
                std::ranges::any_of(anotados, [espacio](const EspacioNoLeido& anotado) {
                    return anotado.nombre == espacio->ObtenerNombreBDL();
                })) {
                continue;
            }
            anotados.push_back({espacio->ObtenerNombreBDL(), "su contorno " +
                                                                 espacio->ObtenerNombrePoligono() +
                                                                 " se ha rechazado y no se sit\xFA"
                                                                 "a"});
        }
    }
}

// Changes the shown name alone; the walk goes on finding the space's block by the name in the
// file.
void Importacion::NombreUnico(Planta& planta, ObjetoBase& espacio) {
    const auto repetido = [&planta, &espacio](const std::string& nombre) {
        if (planta.ObtenerNombre() == nombre) {
            return false;  // a space named like its floor is another matter
        }
        // Counted through the floor's index of its children: a large floor is not walked per
        // space. A child is held once, so the space itself counts at most once.
        const bool propio = espacio.ObtenerPadre() == &planta && espacio.TieneNombre(nombre);
        // The space's own entry is allowed for: it and one other called Aseo give 2 > 1, a repeat,
        // while alone it gives 1 > 1, none. A proposed name it does not yet bear is taken as soon
        // as one child has it, 1 > 0.
        return planta.ContarHijos(nombre) > (propio ? 1U : 0U);
    };
    const std::string nombre = espacio.ObtenerNombre();
    if (!repetido(nombre)) {
        return;
    }
    std::string nuevo = Contenedor::NombrePorDefecto(nombre, kEspacio.tipo);
    // The floor's own name needs its own test, as the lambda answers false for it. The loop ends
    // because NombrePorDefecto is relied on to give another name at each call.
    while (repetido(nuevo) || nuevo == planta.ObtenerNombre()) {
        nuevo = Contenedor::NombrePorDefecto(nombre, kEspacio.tipo);
    }
    espacio.PonerTexto("Nombre", nuevo);
    FicheroLog::Instancia().AnadirError(
        kEspacio.tipo, nombre + ": el nombre (LONG-NAME) se repite en la planta " +
                           planta.ObtenerNombre() + "; este espacio pasa a llamarse " + nuevo +
                           ".");
}

void Importacion::ComprobarContorno(ObjetoBase& espacio) {
    const Poligono* poligono = ContornoDe(espacio);
    const auto* delEspacio = dynamic_cast<const Espacio*>(&espacio);
    if (poligono == nullptr || (delEspacio != nullptr && delEspacio->ContornoRechazado())) {
        return;  // the space's geometry reports a missing outline, the read a refused one
    }
    std::vector<VerticePlano> vertices;
    for (int i = 0; i < poligono->NumeroVertices(); ++i) {
        vertices.push_back({poligono->XVertice(i), poligono->YVertice(i)});
    }
    // This covers shapes whose measures are valid but which still cannot bound a space. The space
    // stays in the model; the defect is logged, and noted with the same cause.
    if (const auto defecto = DefectoDeContorno(vertices)) {
        const std::string causa = "su contorno " + poligono->ObtenerNombre() + " " + *defecto;
        FicheroLog::Instancia().AnadirError(
            kEspacio.tipo, espacio.ObtenerNombre() + ": " + causa +
                               "; la generaci\xF3n de cerramientos no puede usarlo.");
        // Its area is no measure of it: turned by the building, a line gets a rounding sliver.
        if (delEspacio != nullptr) {
            AnotarEspacioNoLeido(kEspacio, delEspacio->ObtenerNombreBDL(), causa);
        }
    }
}

void Importacion::LlenarSelectorPlantas() {
    ListaTextos plantas;
    estado_.edificio->ListarNombres(plantas);
    estado_.listaPlantas.Vaciar();
    for (std::string& nombre : plantas) {
        estado_.listaPlantas.Anadir(std::move(nombre));
    }
    // Without floors the list stays empty and the current floor keeps its former value.
    if (estado_.listaPlantas.elementos.empty()) {
        return;
    }
    estado_.listaPlantas.Seleccionar(0);
    // Taken from the selector after the selection, so the two agree, and set before the change
    // handler is called, which thus finds the first floor as the current one.
    estado_.plantaActual = estado_.listaPlantas.texto;
    cbListaPlantasChange(estado_);
}

}  // namespace

void ImportarBDL(EstadoVentanaPrincipal& estado, LeerBDL& lector) {
    const FicheroLog::UnaEscritura unaEscritura;
    // Must exist before the import runs, since the values noted during it are collected from here,
    // and must still exist when they are copied to the building below.
    const RegistroValoresNoTomados registro;
    Importacion(estado, lector).Ejecutar();
    // Ejecutar sets the building, so the test comes after it; the assignment replaces whatever
    // values an earlier import left there.
    if (estado.edificio != nullptr) {
        estado.edificio->valoresNoTomados = registro.Valores();
    }
}
