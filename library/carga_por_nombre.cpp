#include "library/carga_por_nombre.h"

bool CargarPorNombre(Contenedor& libreria, LeerBDL& lector, const ReglasCargaPorNombre& reglas) {
    using Existente = ReglasCargaPorNombre::Existente;
    const int cabeceras = lector.ContarClave(reglas.palabra);
    lector.Rebobinar();
    for (int i = 0; i < cabeceras; ++i) {
        std::string nombre;
        if (!lector.SiguienteNombreObjeto(reglas.palabra, nombre)) {
            break;
        }
        if (!reglas.nombreOmitido.empty() && nombre == reglas.nombreOmitido) {
            continue;
        }
        ObjetoBase* elemento = libreria.BuscarPorNombre(nombre);
        if (elemento != nullptr && reglas.existente == Existente::Reemplazar) {
            libreria.QuitarHijo(elemento);
            elemento = nullptr;
        }
        if (elemento == nullptr) {
            if (reglas.existente == Existente::Requerido) {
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
    return true;
}
