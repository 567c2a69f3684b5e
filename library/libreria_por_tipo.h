#pragma once
// One process-wide library per library kind, for each library class. A kind's library comes into
// being on the first request and lives until it is released; the next request then makes a new,
// empty one. A kind the class does not keep has no library: its requests answer null.
//
// Each class (`Libreria`) lists the kinds it keeps with the list name its requests by kind give:
//   static constexpr ListaDeTipo kListas[] = {{0, "estandar"}, {3, "programa"}};
// and says with kVaciaLaRegistrada whether Vaciar takes its names from the registered library of
// its kind (for the standard, user and project kinds only) rather than from itself.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/singletons.h"
#include "library/libreria.h"

struct ListaDeTipo {
    int tipo;
    std::string_view nombre;
};

template <typename Libreria>
class bdLibreriaPorTipo : public bdLibreria {
  public:
    // The library of the kind, created under the class's list name for it.
    static Libreria* Instancia(int tipo) {
        const ListaDeTipo* lista = Lista(tipo);
        return lista == nullptr ? nullptr : Obtener(tipo, lista->nombre);
    }
    // The same library; one created here takes the given list name, one that exists keeps its own.
    static Libreria* InstanciaConNombre(std::string_view nombre, int tipo) {
        return Lista(tipo) == nullptr ? nullptr : Obtener(tipo, nombre);
    }

    // The registered library of the kind, or null; never creates one.
    static Libreria* Registrada(int tipo) {
        const auto it = Tabla().find(tipo);
        return it == Tabla().end() ? nullptr : it->second.get();
    }

    void LiberarInstancia() override {
        const int tipo = ObtenerTipoLibreria();
        Vaciar();
        // This library is, in every use, the one destroyed here: nothing of it is touched after.
        Tabla().erase(tipo);
    }

  protected:
    using bdLibreria::bdLibreria;

    // Creates the library on first use; `crear` makes it from the list name.
    template <typename Crear>
    static Libreria* ObtenerCreando(int tipo, Crear crear) {
        std::unique_ptr<Libreria>& libreria = Tabla()[tipo];
        if (!libreria) {
            singletons::RegistrarLiberacion(LiberarTodas);
            libreria = crear();
        }
        return libreria.get();
    }

    ListaTextos NombresAVaciar() const override {
        if constexpr (!Libreria::kVaciaLaRegistrada) {
            return bdLibreria::NombresAVaciar();
        } else {
            ListaTextos nombres;
            const int tipo = ObtenerTipoLibreria();
            if (tipo == 0 || tipo == 2 || tipo == 3) {
                if (const Libreria* registrada = Registrada(tipo)) {
                    registrada->ListarNombres(nombres);
                }
            }
            return nombres;
        }
    }

    static const ListaDeTipo* Lista(int tipo) {
        for (const ListaDeTipo& lista : Libreria::kListas) {
            if (lista.tipo == tipo) {
                return &lista;
            }
        }
        return nullptr;
    }

  private:
    static Libreria* Obtener(int tipo, std::string_view nombre) {
        return ObtenerCreando(
            tipo, [&] { return std::make_unique<Libreria>(std::string(nombre), tipo); });
    }

    static std::map<int, std::unique_ptr<Libreria>>& Tabla() {
        // Never destroyed, so that an owner destroyed at the very end of the process (after
        // this table would be) still finds it.
        static auto* tabla = new std::map<int, std::unique_ptr<Libreria>>();
        return *tabla;
    }

    static void LiberarTodas() { Tabla().clear(); }
};
