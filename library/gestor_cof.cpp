/*
 * Keeps one operating-conditions manager per accepted kind and fills the kind 0 schedule and
 * condition libraries from a library file. Instancia builds a manager on demand, and its
 * constructor takes pointers to libraries registered by kind. CargarCOF leaves the reading to
 * LeerFicheroCOF and then points the manager at the kind 0 libraries it returns, whatever the
 * manager's own kind. The destructor calls LiberarLibrerias, so clearing the map of managers lets
 * go of their libraries too.
 */
#include "library/gestor_cof.h"

#include <fstream>
#include <map>
#include <memory>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "common/singletons.h"
#include "common/valores_no_tomados.h"
#include "library/directorios.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_descripciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "platform/ficheros.h"

namespace {

// The map owns the managers. Being local to the function, it is built on the first call.
std::map<int, std::unique_ptr<GestorCOF>>& Gestores() {
    static std::map<int, std::unique_ptr<GestorCOF>> gestores;
    return gestores;
}

// Pointers obtained earlier from Instancia are no longer valid after this; the next call builds a
// new manager.
void LiberarGestores() {
    Gestores().clear();
}

void Informar(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Información", plataforma::Botones::Aceptar,
                              plataforma::Icono::Informacion);
}

// Releases the library the field names, when it is still the registered one of the manager's kind
// or of the standard kind (which loads use); empties the field.
template <typename Libreria>
void Liberar(Libreria*& campo, int tipoGestor) {
    // After a load a manager of kind 3 holds kind 0 libraries, which a search under its own kind
    // alone would miss. The pointer is compared with the registered one before it is used; one
    // that matches neither is just dropped.
    for (const int tipo : {0, tipoGestor}) {
        if (campo != nullptr && InstanciasPorTipo<Libreria>::Registrada(tipo) == campo) {
            campo->LiberarInstancia();
            break;
        }
    }
    campo = nullptr;
}

}  // namespace

GestorCOF* GestorCOF::Instancia(int tipo) {
    // Tested before the map is touched, because operator[] would insert an empty entry for a
    // refused kind.
    if (tipo != 0 && tipo != 2 && tipo != 3 && tipo != 6) {
        return nullptr;
    }
    std::unique_ptr<GestorCOF>& gestor = Gestores()[tipo];
    if (!gestor) {
        gestor = std::make_unique<GestorCOF>(tipo == 2 ? "BDUsuario" : "BDEstandar", tipo);
        // After its libraries: a release of everything lets it go first.
        singletons::RegistrarLiberacion(LiberarGestores);
    }
    return gestor.get();
}

GestorCOF::GestorCOF(std::string nombre, int tipoDeLibreria)
    : ObjetoBase(std::move(nombre)), tipoGestor_(tipoDeLibreria) {
    tipoLibreria = tipoDeLibreria;
    Error::Instancia();
    condiciones_ = bdCondicionOperacion::Instancia(tipoDeLibreria);
    descripciones_ = &bdDescripcionCondicion::Instancia();
    semanales_ = bdHorariosSemanales::Instancia(tipoDeLibreria);
    diarios_ = bdHorariosDiarios::Instancia(tipoDeLibreria);
    anuales_ = bdHorariosAnuales::Instancia(tipoDeLibreria);
}

GestorCOF::~GestorCOF() {
    LiberarLibrerias();
}

void GestorCOF::LiberarLibrerias() {
    // The condition library is released last, so an empty field here means the work is done: the
    // destructor after an explicit release returns at once.
    if (condiciones_ == nullptr) {
        return;
    }
    if (descripciones_ != nullptr) {
        bdDescripcionCondicion::LiberarInstancia();
        descripciones_ = nullptr;
    }
    Liberar(semanales_, tipoGestor_);
    Liberar(diarios_, tipoGestor_);
    Liberar(anuales_, tipoGestor_);
    Liberar(condiciones_, tipoGestor_);
}

LibreriasCOF LeerFicheroCOF(const std::filesystem::path& ruta) {
    if (!plataforma::ExisteFichero(ruta)) {
        Informar("El fichero" + ruta.string() + " no existe");
        return {};
    }
    if (!std::ifstream(plataforma::ResolverRuta(ruta))) {
        Informar("No se puede abrir el fichero: " + ruta.string());
        return {};
    }
    LeerBDL lector(ruta, OpcionesLectorAerovia());
    if (lector.Contenido() == nullptr) {
        // The file, not a number, is what the user can look for.
        Error::Instancia().Mostrar(0, ruta.string());
        return {};
    }

    // The program's own library, read amid a project's load: no value of its building file.
    const SinAnotarValoresNoTomados sinAnotar;
    // Annual schedules copy their week and day schedules while they are read.
    lector.Rebobinar();
    bdHorariosSemanales* semanales = bdHorariosSemanales::Instancia(0);
    semanales->LeerDeBDL(lector);
    lector.Rebobinar();
    bdHorariosDiarios* diarios = bdHorariosDiarios::Instancia(0);
    diarios->LeerDeBDL(lector);
    LibreriasCOF cargadas;
    cargadas.anuales = bdHorariosAnuales::Instancia(0);
    cargadas.anuales->LeerDeBDL(lector);
    // Neither pointer may be used after its release, so the result carries only the annual
    // schedules and the conditions.
    semanales->Vaciar();
    semanales->LiberarInstancia();
    diarios->Vaciar();
    diarios->LiberarInstancia();

    cargadas.condiciones = bdCondicionOperacion::Instancia(0);
    cargadas.condiciones->LeerDeBDL(lector);
    return cargadas;
}

void GestorCOF::CargarCOF() {
    const LibreriasCOF cargadas = LeerFicheroCOF(Directorios::Instancia().RutaLibreria("COF.LIB"));
    // A null condition library is the sign of a failed load; the manager then keeps the pointers
    // it had.
    if (cargadas.condiciones == nullptr) {
        return;
    }
    semanales_ = nullptr;
    diarios_ = nullptr;
    anuales_ = cargadas.anuales;
    condiciones_ = cargadas.condiciones;
}

void GestorCOF::LeerDeBDL(LeerBDL& lector) {
    for (ObjetoBase* libreria :
         {static_cast<ObjetoBase*>(condiciones_), static_cast<ObjetoBase*>(descripciones_),
          static_cast<ObjetoBase*>(semanales_), static_cast<ObjetoBase*>(diarios_),
          static_cast<ObjetoBase*>(anuales_)}) {
        // Each library reads the text from its start, since the one before it has moved the
        // reader. After CargarCOF the week and day fields are null and are skipped.
        lector.Rebobinar();
        if (libreria != nullptr) {
            libreria->LeerDeBDL(lector);
        }
    }
}
