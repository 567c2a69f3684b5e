/*
 * Keeps the single library of load descriptions in a file-level pointer, fills it from blocks and
 * writes it out again. EscribirBinario reuses EscribirBDL to build the whole text in memory before
 * saving it to the project's documents folder.
 */
#include "library/libreria_descripciones.h"

#include <sstream>

#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "library/carga_por_nombre.h"
#include "library/directorios.h"
#include "library/tipos_objeto.h"
#include "platform/ficheros.h"

namespace {
std::unique_ptr<bdDescripcionCondicion> unica;
// Handed to Unico as the release function and also called by LiberarInstancia; with no library it
// does nothing. References obtained earlier from Instancia dangle after it.
void Liberar() {
    unica.reset();
}
}  // namespace

bdDescripcionCondicion::bdDescripcionCondicion(std::string nombreLista)
    : Contenedor(std::move(nombreLista)) {}

bdDescripcionCondicion& bdDescripcionCondicion::Instancia() {
    return singletons::Unico(unica, Liberar,
                             [] { return new bdDescripcionCondicion("ListaUsuario"); });
}

void bdDescripcionCondicion::LiberarInstancia() {
    Liberar();
}

ObjetoBase* bdDescripcionCondicion::BuscarPorNombre(std::string_view nombre) {
    return BuscarHijo(nombre);
}

void bdDescripcionCondicion::LeerDeBDL(LeerBDL& lector) {
    CargarPorNombre(
        *this, lector,
        {.palabra = "DESCRIPTION-CONDICTION ",
         .tipoElemento = kTipoDescripcionCondicion,
         .existente = ReglasCargaPorNombre::Existente::Reemplazar,
         .leer = [](ObjetoBase& descripcion, LeerBDL& bloque) { descripcion.LeerDeBDL(bloque); }});
}

void bdDescripcionCondicion::EscribirBDL(std::ostream& salida) {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDL(salida);
    }
}

void bdDescripcionCondicion::EscribirBinario() {
    // Lines are composed with plain "\n" and converted to CR LF in one step just before writing.
    std::ostringstream texto;
    texto << "$\n";
    EscribirBDL(texto);
    const auto ruta = Directorios::Instancia().RutaDocumentosProyecto("FueInt.lib");
    // A failed write is only shown to the user; the caller gets no result to test.
    if (!plataforma::EscribirFichero(ruta, plataforma::ConFinesDeLineaCrLf(texto.str()))) {
        MensajesAerovia().Mostrar("No se ha podido crear el archivo FueInt.lib", "Error");
    }
}

void bdDescripcionCondicion::ListarNombresPorAtributo(ListaTextos& lista,
                                                      std::string_view valor) const {
    for (int i = 0; i < NumeroHijos(); ++i) {
        std::string tipo;
        ObtenerHijo(i)->ObtenerTexto("Tipo", tipo);
        if (tipo == valor) {
            lista.push_back(ObtenerHijo(i)->ObtenerNombre());
        }
    }
}

void bdDescripcionCondicion::Vaciar() {
    // Removes the first child each time because the rest move down. With three children, a rising
    // index would remove the first and third and leave the second. The owner returned by
    // QuitarHijo is dropped, which destroys the child.
    while (NumeroHijos() > 0) {
        QuitarHijo(ObtenerHijo(0));
    }
}
