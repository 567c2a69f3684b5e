#pragma once
// One process-wide library per library kind, for the schedule, condition and description
// libraries: created on the first request for a kind it keeps, kept until released; the next
// request then makes a new, empty one. A kind the class does not keep has no library (null).
//
// The class lists its kinds with the list name each gets:
//   static constexpr ListaPorTipo kListas[] = {{0, "ListaEstandar"}, {3, "ListaPrograma"}};
// and is constructed from (list name, kind).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/singletons.h"

struct ListaPorTipo {
    int tipo;
    std::string_view nombre;
};

template <typename Libreria>
class InstanciasPorTipo {
  public:
    static Libreria* Instancia(int tipo) {
        for (const ListaPorTipo& lista : Libreria::kListas) {
            if (lista.tipo == tipo) {
                std::unique_ptr<Libreria>& libreria = Tabla()[tipo];
                if (!libreria) {
                    singletons::RegistrarLiberacion(LiberarTodas);
                    libreria = std::make_unique<Libreria>(std::string(lista.nombre), tipo);
                }
                return libreria.get();
            }
        }
        return nullptr;
    }

    // The library registered for the kind, or null; never creates one.
    static Libreria* Registrada(int tipo) {
        const auto it = Tabla().find(tipo);
        return it == Tabla().end() ? nullptr : it->second.get();
    }

    // Destroys the kind's library, if any; a pointer to it kept elsewhere is no longer valid.
    static void Liberar(int tipo) { Tabla().erase(tipo); }

  private:
    static std::map<int, std::unique_ptr<Libreria>>& Tabla() {
        // Never destroyed, so that an owner destroyed at the very end of the process (after
        // this table would be) still finds it.
        static auto* tabla = new std::map<int, std::unique_ptr<Libreria>>();
        return *tabla;
    }
    static void LiberarTodas() { Tabla().clear(); }
};
