#pragma once
// The list of the project's reference drawings ("Planos"). The project export writes it; the
// geometry window empties and releases it when the project is closed; nothing adds to it.

#include <ostream>
#include <string>
#include <string_view>

#include "common/contenedor.h"

class bdPlanos : public Contenedor {
  public:
    bdPlanos();

    // Created on first use.
    static bdPlanos& Instancia();
    // Takes out and destroys the drawings of the list that bear the names of the registered list.
    static void Vaciar(bdPlanos& lista);
    // Destroys the registered list with what it holds.
    static void LiberarInstancia();

    // The banner of the drawing section, then every drawing's block in list order.
    void EscribirBDL(std::ostream& salida) override;
    // "Nombre": the list's name.
    void NombreLibreria(std::string_view nombre, std::string& texto) const;
};
