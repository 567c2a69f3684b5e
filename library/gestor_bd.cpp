/*
 * Ties six libraries of one kind together so that they are created, read, emptied, written and
 * released as a set. The constructor obtains them in order of dependence and notes their serial
 * numbers, which the destructor needs to release just those libraries. Reading and writing hand
 * the same reader or stream to one library after another. Default elements are copied from the
 * standard libraries into the project's, kind 3, with the materials, frames and glazings they
 * name.
 */
#include "library/gestor_bd.h"

#include "common/leer_bdl.h"
#include "common/mensajes_numerados.h"
#include "common/valores_no_tomados.h"
#include "library/asegurar_elemento.h"
#include "library/catalogo_estandar.h"
#include "library/layers.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/libreria_puentes.h"
#include "library/tipos_objeto.h"

namespace {

constexpr const char* kGuiones = "$ -----------------------------------";
constexpr const char* kGuionesFinal =
    "$ ------------------------------------------------------------------";

// The 0 of a missing library is never compared, since Liberar stops at the null field first.
std::uint64_t SerieDe(const bdLibreria* libreria) {
    return libreria == nullptr ? 0 : libreria->Serie();
}

// Releases the library when it is still the registered one of its kind. A release of every
// singleton may have destroyed it, and a library made since may stand at its address: only the
// registered library is looked at, never the one the field points to. Empties the field.
template <typename Libreria>
void Liberar(Libreria*& libreria, int tipo, std::uint64_t serie) {
    // The serial number tells two libraries of one kind apart: if the field's library had serial 7
    // and the registered one has 9, nothing is released and only the field is emptied.
    Libreria* registrada = libreria == nullptr ? nullptr : Libreria::Registrada(tipo);
    if (registrada != nullptr && registrada->Serie() == serie) {
        registrada->LiberarInstancia();
    }
    libreria = nullptr;
}

void EscribirCabecera(std::ostream& salida) {
    salida << "\n$\n" << kGuiones << "\n$      Datos de Base de Datos\n" << kGuiones << "\n$\n";
}

void EscribirFinal(std::ostream& salida) {
    salida << kGuionesFinal << "\n$ Final de la base de datos \n" << kGuionesFinal << "\n";
}

bool EsPorDefecto(const ObjetoBase& elemento) {
    // An element that does not know the property leaves this false and so does not count as a
    // default.
    bool defecto = false;
    elemento.ObtenerLogico("Defecto", defecto);
    return defecto;
}

}  // namespace

GestorBD::GestorBD(std::string nombre, int tipoDeLibreria)
    : ObjetoBase(std::move(nombre)), tipoGestor_(tipoDeLibreria) {
    // From here on the name is read from the member Nombre, because the parameter has been moved
    // from.
    tipoLibreria = tipoDeLibreria;
    Error::Instancia();
    materiales_ = bdMateriales::InstanciaConNombre(Nombre, tipoDeLibreria);
    // The constructions take the materials library, and the openings below take glazings and
    // frames, so those must be obtained before them.
    cerramientos_ = bdCerramientos::InstanciaConNombre(Nombre, materiales_, tipoDeLibreria);
    acristalamientos_ = bdAcristalamientos::InstanciaConNombre(Nombre, tipoDeLibreria);
    marcos_ = bdMarcos::InstanciaConNombre(Nombre, tipoDeLibreria);
    huecos_ = bdHuecos::InstanciaConNombre(Nombre, acristalamientos_, marcos_, tipoDeLibreria);
    puentes_ = bdPuentesTermicos::InstanciaConNombre(Nombre, tipoDeLibreria);
    // The positions in this list are the indices the destructor uses; both must change together.
    series_ = {SerieDe(materiales_), SerieDe(cerramientos_), SerieDe(acristalamientos_),
               SerieDe(marcos_),     SerieDe(huecos_),       SerieDe(puentes_)};
}

GestorBD::~GestorBD() {
    Liberar(materiales_, tipoGestor_, series_[0]);
    Liberar(cerramientos_, tipoGestor_, series_[1]);
    Liberar(acristalamientos_, tipoGestor_, series_[2]);
    Liberar(marcos_, tipoGestor_, series_[3]);
    Liberar(huecos_, tipoGestor_, series_[4]);
    Liberar(puentes_, tipoGestor_, series_[5]);
}

// The order here is the order in which LeerDeBDL reads and EscribirSeccion writes: materials
// before the constructions made of them, glazings and frames before the openings. Missing
// libraries are left out, so callers need no null test.
std::vector<bdLibreria*> GestorBD::Librerias() const {
    std::vector<bdLibreria*> librerias;
    for (bdLibreria* libreria : std::initializer_list<bdLibreria*>{
             materiales_, cerramientos_, acristalamientos_, marcos_, huecos_, puentes_}) {
        if (libreria != nullptr) {
            librerias.push_back(libreria);
        }
    }
    return librerias;
}

void GestorBD::LeerTemplary(LeerBDL& lector) {
    // The search for the key starts at the top of the text, wherever an earlier read left the
    // reader.
    lector.Rebobinar();
    std::string valor;
    PropiedadColor ignorado = kColorVerde;
    LeerTextoBDL(&lector, "TEMPLARY ", valor, ignorado);
    // The flag is only raised here: a text with another value, or without the key, leaves it as it
    // was. EscribirSeccion writes it back.
    if (valor == "STANDARD") {
        estandar_ = true;
    }
}

void GestorBD::CargarLibreria(const std::filesystem::path& ruta) {
    // A catalogue that is not there is said so, not taken for an empty one.
    const auto lector = LeerFicheroLibreria(ruta);
    if (!lector) {
        return;
    }
    // Lasts until the end of the function, so values that the catalogue's elements cannot take are
    // not noted. LeerDeBDL has no such guard.
    const SinAnotarValoresNoTomados sinAnotar;
    LeerTemplary(*lector);
    // Frames before glazing here, unlike the other walks over the libraries.
    for (bdLibreria* libreria : std::initializer_list<bdLibreria*>{
             materiales_, cerramientos_, marcos_, acristalamientos_, huecos_, puentes_}) {
        if (libreria != nullptr) {
            libreria->LeerDeBDL(*lector);
        }
    }
}

void GestorBD::LeerDeBDL(LeerBDL& lector) {
    LeerTemplary(lector);
    for (bdLibreria* libreria : Librerias()) {
        libreria->LeerDeBDL(lector);
    }
}

void GestorBD::VaciarLibrerias() {
    // Only the libraries' contents go; the fields and the estandar_ flag stay as they are.
    for (bdLibreria* libreria : Librerias()) {
        libreria->Vaciar();
    }
}

// The constructions come from the registered library of kind 0, the openings from the manager
// passed in.
void GestorBD::CrearElementosPorDefecto(const GestorBD& estandar) {
    CrearCerramientosPorDefecto();
    CrearHuecosPorDefecto(estandar);
}

void GestorBD::CrearCerramientosPorDefecto() {
    bdCerramientos* estandar = bdCerramientos::Instancia(0);
    bdCerramientos* proyecto = bdCerramientos::Instancia(3);
    bdMateriales* materialesEstandar = bdMateriales::Instancia(0);
    bdMateriales* materialesProyecto = bdMateriales::Instancia(3);
    ListaTextos nombres;
    estandar->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        // The cast gives null for a name not found as well as for another class; NombreMaterial
        // needs the Layers type.
        const auto* original = dynamic_cast<const Layers*>(estandar->BuscarPorNombre(nombre));
        if (original == nullptr || !EsPorDefecto(*original)) {
            continue;
        }
        // There is no test for a name the project already holds: the element filled is the one the
        // factory's answer leads to.
        ObjetoBase* copia =
            proyecto->BuscarPorNombre(proyecto->CrearHijoConNombre(nombre, kTipoLayers, false));
        if (copia == nullptr) {
            continue;
        }
        int capas = 0;
        original->ObtenerEntero("Numero materiales", capas);
        // A construction of three layers asks for materials 0, 1 and 2. A material that the
        // project already holds keeps its own values.
        for (int j = 0; j < capas; ++j) {
            AsegurarElemento(materialesProyecto, materialesEstandar, original->NombreMaterial(j),
                             kTipoMaterial);
        }
        // The copy gets the project's materials library before it takes the values, and after the
        // loop above has seen to the materials they name. Copying earlier would break that order.
        copia->PonerTipoLibreria(materialesProyecto);
        copia->CopiarDe(*original);
    }
}

void GestorBD::CrearHuecosPorDefecto(const GestorBD& estandar) {
    bdHuecos* proyecto = bdHuecos::Instancia(3);
    bdMarcos* marcosProyecto = bdMarcos::Instancia(3);
    bdAcristalamientos* acristalamientosProyecto = bdAcristalamientos::Instancia(3);
    // A manager without an openings library has no defaults to offer.
    if (estandar.huecos_ == nullptr) {
        return;
    }
    ListaTextos nombres;
    estandar.huecos_->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        const ObjetoBase* original = estandar.huecos_->BuscarPorNombre(nombre);
        if (original == nullptr || !EsPorDefecto(*original)) {
            continue;
        }
        ObjetoBase* copia =
            proyecto->BuscarPorNombre(proyecto->CrearHijoConNombre(nombre, kTipoHueco, false));
        if (copia == nullptr) {
            continue;
        }
        std::string marco;
        original->ObtenerTexto("Marco", marco);
        // The standard frames or glazings library may be null: a missing element is then created
        // with the values of a new one. An opening that names no frame asks for none.
        AsegurarElemento(marcosProyecto, estandar.marcos_, marco, kTipoMarco);
        std::string acristalamiento;
        original->ObtenerTexto("Acristalamiento", acristalamiento);
        AsegurarElemento(acristalamientosProyecto, estandar.acristalamientos_, acristalamiento,
                         kTipoAcristalamiento);
        // As with the constructions, the project's libraries are handed over before the values are
        // copied.
        copia->AsignarLibrerias(marcosProyecto, acristalamientosProyecto);
        copia->CopiarDe(*original);
    }
}

void GestorBD::EscribirSeccion(std::ostream& salida, bool alternativo) {
    EscribirCabecera(salida);
    // LeerTemplary looks for this same key, so a section written as STANDARD raises the flag again
    // when read.
    salida << (estandar_ ? "TEMPLARY = STANDARD\n" : "TEMPLARY = USER\n");
    for (bdLibreria* libreria : Librerias()) {
        // Only the constructions have their alternative form asked for; the other libraries write
        // the same in both variants.
        if (alternativo && libreria == cerramientos_) {
            libreria->EscribirBDLAlternativo(salida);
        } else {
            libreria->EscribirBDL(salida);
        }
    }
    EscribirFinal(salida);
}

void GestorBD::EscribirBDL(std::ostream& salida) {
    EscribirSeccion(salida, false);
}

void GestorBD::EscribirBDLAlternativo(std::ostream& salida) {
    EscribirSeccion(salida, true);
}

void GestorBD::EscribirBDLCalculo(std::ostream& salida) {
    EscribirCabecera(salida);
    // Glazings and frames are not asked to write here, and no TEMPLARY line is written. A
    // glazing's calculation form comes from the opening types that name it.
    for (bdLibreria* libreria :
         std::initializer_list<bdLibreria*>{materiales_, cerramientos_, huecos_}) {
        if (libreria != nullptr) {
            libreria->EscribirBDLCalculo(salida);
        }
    }
    EscribirFinal(salida);
}
