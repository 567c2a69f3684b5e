/*
 * Keeps two registered polygon lists, one per kind, each made on first access and destroyed on
 * release. Reading a project creates one child per new name and lets that child read its own
 * block. Children enter and leave through AnadirHijo and QuitarHijo, which keep the name index in
 * step with the container, and searches by name use that index whenever it can answer.
 */
#include "common/bd_poligonos.h"

#include <memory>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/poligono.h"
#include "common/singletons.h"

namespace {

constexpr int kProyecto = 2;
constexpr int kPrograma = 3;

// Any kind other than kProyecto gets the program's holder, so callers check the kind before
// asking.
std::unique_ptr<bdPoligonos>& Registrada(int tipoLibreria) {
    static std::unique_ptr<bdPoligonos> proyecto;
    static std::unique_ptr<bdPoligonos> programa;
    return tipoLibreria == kProyecto ? proyecto : programa;
}

// Unico is given a release function without arguments; LiberarInstancia needs a list, hence one
// such function per kind.
void LiberarProyecto() {
    Registrada(kProyecto).reset();
}

void LiberarPrograma() {
    Registrada(kPrograma).reset();
}

}  // namespace

bdPoligonos::bdPoligonos(std::string nombreLista, int tipoDeLibreria)
    : Contenedor(std::move(nombreLista)) {
    tipoLibreria = tipoDeLibreria;
}

bdPoligonos& bdPoligonos::Instancia() {
    return *InstanciaTipo(kProyecto);
}

bdPoligonos* bdPoligonos::InstanciaTipo(int tipoLibreria) {
    if (tipoLibreria == kProyecto) {
        return &singletons::Unico(Registrada(kProyecto), LiberarProyecto,
                                  [] { return new bdPoligonos("ListaPoligonos", kProyecto); });
    }
    if (tipoLibreria == kPrograma) {
        return &singletons::Unico(Registrada(kPrograma), LiberarPrograma,
                                  [] { return new bdPoligonos("ListaPrograma", kPrograma); });
    }
    return nullptr;
}

void bdPoligonos::Vaciar(bdPoligonos& lista) {
    const int tipo = lista.ObtenerTipoLibreria();
    const bdPoligonos* registrada =
        tipo == kProyecto || tipo == kPrograma ? Registrada(tipo).get() : nullptr;
    if (registrada == nullptr) {
        return;
    }
    // The names are collected before anything is removed, because lista is often the registered
    // list itself and would shrink while being walked.
    ListaTextos nombres;
    registrada->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        lista.QuitarHijo(lista.BuscarPoligono(nombre));  // the item comes back to us and dies here
    }
}

// When lista is the registered list, it is destroyed here, and the caller must not use its
// reference again.
void bdPoligonos::LiberarInstancia(bdPoligonos& lista) {
    const int tipo = lista.ObtenerTipoLibreria();
    Vaciar(lista);
    if (tipo == kProyecto || tipo == kPrograma) {
        Registrada(tipo).reset();
    }
}

void bdPoligonos::AnadirHijo(std::unique_ptr<ObjetoBase> hijo) {
    if (hijo == nullptr) {
        return;
    }
    // The reference is taken before the move, which leaves hijo empty; the index needs the item
    // afterwards.
    ObjetoBase& item = *hijo;
    Contenedor::AnadirHijo(std::move(hijo));
    indice_.Anadir(item);
}

std::unique_ptr<ObjetoBase> bdPoligonos::QuitarHijo(ObjetoBase* hijo) {
    std::unique_ptr<ObjetoBase> quitado = Contenedor::QuitarHijo(hijo);
    // The index is touched only if the container really gave up the item, which is still alive
    // here. It dies with the returned pointer unless the caller keeps it.
    if (quitado != nullptr) {
        indice_.Quitar(*quitado);
    }
    return quitado;
}

ObjetoBase* bdPoligonos::BuscarPorNombre(std::string_view nombre) {
    return TieneNombre(nombre) ? this : BuscarPoligono(nombre);
}

ObjetoBase* bdPoligonos::BuscarPoligono(std::string_view nombre) const {
    if (indice_.Responde()) {
        return indice_.Buscar(nombre);
    }
    // Used when the index cannot answer: a scan in list order, so the first of several equal names
    // wins.
    for (int i = 0; i < NumeroHijos(); ++i) {
        if (ObjetoBase* hijo = ObtenerHijo(i); hijo->TieneNombre(nombre)) {
            return hijo;
        }
    }
    return nullptr;
}

void bdPoligonos::LeerDeBDL(LeerBDL& lector) {
    const int cabeceras = lector.ContarClave("POLYGON");
    // Counting reads through the text, so the reader goes back to the start before the blocks are
    // taken. With headers P1, P2 and P1 and an empty list, the count is 3 but two outlines are
    // made: the third pass finds P1 and skips it.
    lector.Rebobinar();
    for (int i = 0; i < cabeceras; ++i) {
        std::string nombre;
        if (!lector.SiguienteNombreObjeto("POLYGON ", nombre)) {
            return;  // a header whose keyword only begins with POLYGON was counted
        }
        if (BuscarPoligono(nombre) != nullptr) {
            continue;
        }
        const std::string creado = CrearHijoConNombre(nombre, kTipoPoligono, false);
        // Looks up the name that CrearHijoConNombre returned, which need not be the one asked for.
        ObjetoBase* poligono = BuscarPoligono(creado);
        // The quotes go on a copy, used to find the block; creado stays bare for the error
        // message.
        std::string citado = creado;
        PonerComillas(citado);
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(lector, "POLYGON ", citado, encontrado);
        if (!encontrado || poligono == nullptr) {
            FicheroLog::Instancia().AnadirError(kTipoPoligono, creado + " no se ha podido cargar.");
            return;
        }
        poligono->LeerDeBDL(*bloque);
    }
}

void bdPoligonos::EscribirBDL(std::ostream& salida) {
    constexpr const char* kRaya = "$ -----------------------------------";
    salida << '\n' << kRaya << "\n$             POLIGONOS\n" << kRaya << "\n$\n";
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDL(salida);
    }
}

void bdPoligonos::NombreLibreria(std::string_view nombre, std::string& texto) const {
    if (nombre == "Nombre") {
        texto = Nombre;
    }
}
