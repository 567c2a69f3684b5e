#pragma once
// The polygon list: the named plan outlines that floors, spaces, walls and roofs refer to by
// name. The project's list (kind 2, "ListaPoligonos") is filled from the project's POLYGON
// blocks, searched by every element that builds its geometry, and emptied and released when the
// project is closed; a second list (kind 3, "ListaPrograma") exists only for completeness.
//
// It lives beside the outlines rather than with the catalogue libraries because the floors,
// spaces and walls, below the libraries, look their outlines up in it.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "common/bd_poligonos_indice.h"
#include "common/contenedor.h"

class bdPoligonos : public Contenedor {
  public:
    bdPoligonos(std::string nombreLista, int tipoDeLibreria);

    // The project's list, kind 2, created on first use.
    static bdPoligonos& Instancia();
    // The list of kind 2 or 3, created on first use; null for any other kind.
    static bdPoligonos* InstanciaTipo(int tipoLibreria);
    // Takes out and destroys the polygons of the list that bear the names of the registered
    // list of its kind.
    static void Vaciar(bdPoligonos& lista);
    // Vaciar, then destroys the registered list of the list's kind: the next access makes a new,
    // empty one.
    static void LiberarInstancia(bdPoligonos& lista);

    // Every POLYGON block of the text, each read by a new outline of its name. A block whose
    // name the list holds already is passed over, so a project imported twice keeps its
    // outlines. A block that cannot be cut out stops the load with " no se ha podido cargar."
    // in the error list.
    void LeerDeBDL(LeerBDL& lector) override;
    // The banner of the polygon section, then every outline's block in list order.
    void EscribirBDL(std::ostream& salida) override;
    // "Nombre": the list's name.
    void NombreLibreria(std::string_view nombre, std::string& texto) const;

    // Items come and go through these two, which keep the index by name.
    void AnadirHijo(std::unique_ptr<ObjetoBase> hijo) override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* hijo) override;

    // The outline of that name among the list's items (never the list itself): the first in list
    // order; null when none.
    ObjetoBase* BuscarPoligono(std::string_view nombre) const;
    // The list itself when it bears the name, else BuscarPoligono.
    ObjetoBase* BuscarPorNombre(std::string_view nombre) override;

  private:
    IndicePoligonos indice_;
};
