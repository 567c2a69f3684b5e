#include "library/carga_por_nombre.h"

#include <memory>
#include <unordered_set>

#include "common/claves_dos_valores.h"
#include "common/fabrica.h"
#include "common/valores_no_tomados.h"

namespace {

// A block the library does not take, which the engine reads as written: the block the walk stands
// at (never the first of its name again) is read into a copy that is dropped, so the values it
// cannot take are named. Only while values not taken are noted.
void LeerDescartado(const LeerBDL& lector, const ReglasCargaPorNombre& reglas,
                    const std::string& nombre) {
    if (!AnotandoValoresNoTomados()) {
        return;
    }
    const std::unique_ptr<ObjetoBase> copia = CrearObjetoDeTipo(reglas.tipoElemento, nombre);
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeObjetoRecorrido(lector, reglas.palabra, encontrado);
    if (copia != nullptr && encontrado) {
        reglas.leer(*copia, *bloque);
    }
}

}  // namespace

bool CargarPorNombre(Contenedor& libreria, LeerBDL& lector, const ReglasCargaPorNombre& reglas) {
    using Existente = ReglasCargaPorNombre::Existente;
    const int cabeceras = lector.ContarClave(reglas.palabra);
    lector.Rebobinar();
    std::unordered_set<std::string> leidos;
    for (int i = 0; i < cabeceras; ++i) {
        std::string nombre;
        if (!lector.SiguienteNombreObjeto(reglas.palabra, nombre)) {
            break;
        }
        if (!reglas.nombreOmitido.empty() && nombre == reglas.nombreOmitido) {
            continue;
        }
        // The engine reads a later block of a name too; the element reads the first one again.
        const bool repetido = !leidos.insert(nombre).second;
        if (repetido) {
            LeerDescartado(lector, reglas, nombre);
        }
        ObjetoBase* elemento = libreria.BuscarPorNombre(nombre);
        if (elemento != nullptr && reglas.existente == Existente::Reemplazar) {
            libreria.QuitarHijo(elemento);
            elemento = nullptr;
        }
        if (elemento == nullptr) {
            if (reglas.existente == Existente::Requerido) {
                if (!repetido) {
                    LeerDescartado(lector, reglas, nombre);
                }
                continue;
            }
            nombre = libreria.CrearHijoConNombre(nombre, reglas.tipoElemento, false);
            elemento = libreria.BuscarPorNombre(nombre);
        }

        std::string citado = nombre;
        PonerComillas(citado);
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeObjeto(lector, reglas.palabra, citado, encontrado);
        if (!encontrado) {
            if (reglas.alFallar) {
                reglas.alFallar(nombre);
            }
            return false;
        }
        if (elemento != nullptr) {
            reglas.leer(*elemento, *bloque);
        }
    }
    // A header with tabs around its "=" is found by the engine by its name, never by the walk
    // above: its values are judged in a copy that is dropped, as a later block's are.
    if (AnotandoValoresNoTomados() && lector.Contenido() != nullptr) {
        for (const BloqueConTabuladores& tabulado :
             BuscarBloquesConTabuladores(*lector.Contenido(), reglas.palabra)) {
            const std::unique_ptr<ObjetoBase> copia =
                CrearObjetoDeTipo(reglas.tipoElemento, tabulado.nombre);
            if (copia != nullptr) {
                reglas.leer(*copia, *LeerBDL::CrearDeTexto(tabulado.texto, lector.Opciones()));
            }
        }
    }
    return true;
}
