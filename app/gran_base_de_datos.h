#pragma once
// The holder the main window keeps for the whole run: the user's documents folder, and the
// localities with their weather files and climate zones, in the locality table's order.

#include <string>

#include "common/lista_textos.h"

class GranBaseDeDatos {
  public:
    // Created on the first call; the documents folder is empty when the settings lack it.
    static GranBaseDeDatos& Instancia();
    // Releases the holder and the locality table.
    static void LiberarInstancia();

    std::string ObtenerDocumentos() const { return documentos_; }
    const ListaTextos& Localidades() const { return localidades_; }
    const ListaTextos& FicherosMeteorologicos() const { return meteorologicos_; }
    const ListaTextos& Zonas() const { return zonas_; }

  private:
    GranBaseDeDatos();

    std::string documentos_;
    ListaTextos localidades_;
    ListaTextos meteorologicos_;
    ListaTextos zonas_;
};
