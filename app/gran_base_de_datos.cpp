/*
 * Keeps one holder, filled completely in its constructor: the documents folder from the user's
 * settings, then three lists from the locality table. Its release function is handed to the
 * singleton helper together with the function that creates it.
 */
#include "app/gran_base_de_datos.h"

#include <memory>

#include "common/singletons.h"
#include "generaldata/ciudad.h"
#include "library/registro.h"
#include "platform/ajustes.h"

namespace {

std::unique_ptr<GranBaseDeDatos> unico;

}  // namespace

GranBaseDeDatos& GranBaseDeDatos::Instancia() {
    return singletons::Unico(unico, &GranBaseDeDatos::LiberarInstancia,
                             [] { return new GranBaseDeDatos; });
}

void GranBaseDeDatos::LiberarInstancia() {
    // Does nothing without a holder, so a repeated call is harmless and a locality table in use
    // without one is left alone here.
    if (unico) {
        unico.reset();
        Ciudad::LiberarInstancia();
    }
}

GranBaseDeDatos::GranBaseDeDatos() {
    documentos_ = plataforma::Ajustes::DelUsuario().LeerTexto(Registro::kClaveCarpetasShell,
                                                              Registro::kValorPersonal);
    const Ciudad& ciudad = Ciudad::Instancia();
    ciudad.ListarLocalidades(localidades_);
    ciudad.ListarCampo("pathArchivoMeteorologico", meteorologicos_);
    ciudad.ListarCampo("Zona", zonas_);
}
