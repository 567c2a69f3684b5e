#pragma once
// The operating-condition libraries: one per library kind (0 the standard one loaded from
// "COF.LIB", 1 the sibling program's, 3 the project's). A condition comes from a SPACE-CONDITIONS
// block; the SYSTEM-CONDITIONS block of the same name completes it. The library also keeps the
// names of the conditions that spaces use, each once (letter case ignored), in the order first
// noted; emptying the library keeps that list. Taking a condition out leaves it to the caller.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "library/instancias_por_tipo.h"
#include "library/libreria.h"

class bdCondicionOperacion : public bdLibreria {
  public:
    static constexpr ListaPorTipo kListas[] = {
        {0, "BDCondicionesEstandar"}, {1, "BDCondicionesVantora"}, {3, "BDCondicionesPrograma"}};

    bdCondicionOperacion(std::string nombreLista, int tipoDeLibreria);

    // The library of the kind, created on first use; null for a kind other than 0, 1 and 3.
    static bdCondicionOperacion* Instancia(int tipo);

    // Every SPACE-CONDITIONS block, then every SYSTEM-CONDITIONS block of a condition it holds.
    // A block that cannot be cut out ends the load.
    void LeerDeBDL(LeerBDL& lector) override;
    // The conditions in use that it holds, in the order they were noted.
    void EscribirBDLSinLibreria(std::ostream& salida, bool ponderaciones) override;
    // True when no condition has the name.
    bool NombreValido(std::string_view nombre) const override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* condicion) override;
    // Empties the library, then destroys the registered library of its kind.
    void LiberarInstancia() override;

    // Notes a condition in use, once.
    void AnotarUso(std::string_view nombre);
    const ListaTextos& NombresEnUso() const { return nombresEnUso_; }
    // The names (or, with `nombreVisible`, the "NombreV" texts) of the conditions whose
    // "Tipo espacio" is the space type.
    void ListarPorTipoEspacio(ListaTextos& lista, std::string_view tipoEspacio,
                              bool nombreVisible) const;

  private:
    ListaTextos nombresEnUso_;
};
