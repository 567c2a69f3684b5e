#pragma once
// The one library of load descriptions (how occupancy and equipment split their heat), which the
// operating conditions name. A second block of a name already held replaces that description.
// Taking a description out leaves it to the caller.

#include <memory>
#include <ostream>
#include <string_view>

#include "common/contenedor.h"

class bdDescripcionCondicion : public Contenedor {
  public:
    explicit bdDescripcionCondicion(std::string nombreLista);

    // "ListaUsuario", created on first use.
    static bdDescripcionCondicion& Instancia();
    // Destroys the library, if any.
    static void LiberarInstancia();

    ObjetoBase* BuscarPorNombre(std::string_view nombre) override;
    // Every DESCRIPTION-CONDICTION block.
    void LeerDeBDL(LeerBDL& lector) override;
    // Each description's block, in order.
    void EscribirBDL(std::ostream& salida) override;
    // "FueInt.lib" in the documents folder: "$", then each description's block.
    void EscribirBinario() override;
    // The descriptions whose "Tipo" equals the value.
    void ListarNombresPorAtributo(ListaTextos& lista, std::string_view valor) const override;
    // Removes and destroys every description.
    void Vaciar();
};
