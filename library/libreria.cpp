#include "library/libreria.h"

#include <memory>
#include <unordered_set>
#include <utility>

#include "common/claves_dos_valores.h"
#include "common/fabrica.h"
#include "common/fichero_log.h"
#include "common/valores_no_tomados.h"

namespace {

ListaTextos NombresDe(const ObjetoBase& libreria) {
    ListaTextos nombres;
    for (int i = 0; i < libreria.NumeroHijos(); ++i) {
        nombres.push_back(libreria.ObtenerHijo(i)->ObtenerNombre());
    }
    return nombres;
}

// The first item of that name, as a look-up by name finds it.
const ObjetoBase* PrimerItem(const ObjetoBase& libreria, std::string_view nombre) {
    for (int i = 0; i < libreria.NumeroHijos(); ++i) {
        const ObjetoBase* item = libreria.ObtenerHijo(i);
        if (item->TieneNombre(nombre)) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

bdLibreria::bdLibreria(std::string nombreLista, int tipoDeLibreria)
    : Contenedor(std::move(nombreLista)) {
    static std::uint64_t ultima = 0;
    serie_ = ++ultima;
    tipoLibreria = tipoDeLibreria;
}

ObjetoBase* bdLibreria::BuscarPorNombre(std::string_view nombre) {
    return BuscarHijo(nombre);
}

ObjetoBase* bdLibreria::BuscarPorNombreCompleto(std::string_view nombre) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        if (ObtenerHijo(i)->ObtenerNombreCompleto() == nombre) {
            return ObtenerHijo(i);
        }
    }
    return nullptr;
}

void bdLibreria::EscribirBDL(std::ostream& salida) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDLSinLibreria(salida, true);
    }
}

void bdLibreria::EscribirBDLAlternativo(std::ostream& salida) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDLAlternativo(salida);
    }
}

void bdLibreria::EscribirBDLCalculo(std::ostream& salida) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDLCalculo(salida);
    }
}

std::unique_ptr<ObjetoBase> bdLibreria::QuitarHijo(ObjetoBase* item) {
    Contenedor::QuitarHijo(item);
    return nullptr;
}

void bdLibreria::CopiarDe(const ObjetoBase& otra) {
    for (const std::string& nombre : NombresDe(otra)) {
        const ObjetoBase* original = PrimerItem(otra, nombre);
        const std::string nuevo = CrearHijo(nombre, original->ObtenerTipo());
        if (ObjetoBase* copia = BuscarPorNombre(nuevo)) {
            copia->CopiarDe(*original);
        }
    }
}

void bdLibreria::ImportarNuevos(const ObjetoBase& otra) {
    const ListaTextos propios = NombresDe(*this);
    for (const std::string& nombre : NombresDe(otra)) {
        if (IndiceSinMayusculas(propios, nombre) >= 0) {
            continue;
        }
        const ObjetoBase* original = PrimerItem(otra, nombre);
        const std::string nuevo = CrearHijoConNombre(nombre, original->ObtenerTipo(), false);
        if (ObjetoBase* copia = BuscarPorNombre(nuevo)) {
            copia->CopiarDe(*original);
        }
    }
}

void bdLibreria::Vaciar() {
    for (const std::string& nombre : NombresAVaciar()) {
        // A library that only takes items out hands them back here, and they die with the value.
        QuitarHijo(BuscarPorNombre(nombre));
    }
}

void bdLibreria::LiberarInstancia() {}

ListaTextos bdLibreria::NombresAVaciar() const {
    return NombresDe(*this);
}

void bdLibreria::CargarBloques(LeerBDL& lector, const ReglasCarga& reglas) {
    const int bloques = lector.ContarClave(reglas.palabra);
    lector.Rebobinar();
    std::unordered_set<std::string> leidos;
    for (int i = 0; i < bloques; ++i) {
        std::string nombre = lector.SiguienteObjeto(reglas.palabra);
        ObjetoBase* item = BuscarPorNombre(nombre);
        if (item != nullptr && reglas.duplicado == Duplicado::Saltar) {
            LeerDescartado(lector, reglas, nombre);
            continue;
        }
        // The engine reads a later block of a name too; the item reads the first one again.
        if (!leidos.insert(nombre).second) {
            LeerDescartado(lector, reglas, nombre);
        }
        if (item == nullptr) {
            nombre = CrearHijoConNombre(nombre, reglas.tipoItem, false);
            item = BuscarPorNombre(nombre);
        }
        std::string citado = nombre;
        PonerComillas(citado);
        bool encontrado = false;
        const std::unique_ptr<LeerBDL> bloque =
            LeerBDL::CrearDeObjeto(lector, reglas.palabra, citado, encontrado);
        if (!encontrado) {
            FicheroLog::Instancia().AnadirError(reglas.tipoItem,
                                                nombre + " no se ha cargado correctamente.");
            return;
        }
        if (item == nullptr) {
            continue;  // a kind with no class in the program
        }
        AntesDeLeer(*item);
        item->LeerDeBDL(*bloque);
        switch (reglas.nombreCompleto) {
            case NombreCompletoTrasLeer::NombreLista:
                item->PonerTexto("Nombre completo", Nombre);
                break;
            case NombreCompletoTrasLeer::NombreItem:
                item->PonerTexto("Nombre completo", item->ObtenerNombre());
                break;
            case NombreCompletoTrasLeer::SinCambio:
                break;
        }
        TrasLeer(*item);
    }
    // A header with tabs around its "=" is found by the engine by its name, never by the walk
    // above: its values are judged in a copy that is dropped, as a later block's are.
    if (!AnotandoValoresNoTomados() || lector.Contenido() == nullptr) {
        return;
    }
    for (const BloqueConTabuladores& tabulado :
         BuscarBloquesConTabuladores(*lector.Contenido(), reglas.palabra)) {
        const std::unique_ptr<ObjetoBase> copia =
            CrearObjetoDeTipo(reglas.tipoItem, tabulado.nombre);
        if (copia != nullptr) {
            AntesDeLeer(*copia);
            copia->LeerDeBDL(*LeerBDL::CrearDeTexto(tabulado.texto, lector.Opciones()));
        }
    }
}

// The project's block of a name the library already holds is not taken, but the engine reads it
// as written: the block the walk stands at (never the first of its name again) is read into a
// copy that is dropped, so the values it cannot take are named.
void bdLibreria::LeerDescartado(LeerBDL& lector, const ReglasCarga& reglas,
                                const std::string& nombre) {
    if (!AnotandoValoresNoTomados()) {
        return;
    }
    const std::unique_ptr<ObjetoBase> copia = CrearObjetoDeTipo(reglas.tipoItem, nombre);
    bool encontrado = false;
    const std::unique_ptr<LeerBDL> bloque =
        LeerBDL::CrearDeObjetoRecorrido(lector, reglas.palabra, encontrado);
    if (copia == nullptr || !encontrado) {
        return;
    }
    AntesDeLeer(*copia);
    copia->LeerDeBDL(*bloque);
}

void bdLibreria::AntesDeLeer(ObjetoBase&) {}
void bdLibreria::TrasLeer(ObjetoBase&) {}

void bdLibreria::EscribirBanner(std::ostream& salida, std::string_view linea,
                                std::string_view titulo, std::string_view inicioTercera) {
    salida << linea << '\n' << titulo << '\n' << inicioTercera << linea << '\n';
}
