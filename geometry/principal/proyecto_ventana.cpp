/*
 * Opens and closes the project state behind the window, which lives partly in shared instances and
 * partly in pointers the window keeps to them. Closing empties and releases those instances and
 * clears the matching pointers; starting anew obtains them again.
 */
#include "geometry/principal/proyecto_ventana.h"

#include <string>

#include "common/bd_planos.h"
#include "common/bd_poligonos.h"
#include "common/version.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/condicion_por_vivienda.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_descripciones.h"
#include "library/libreria_horarios_anuales.h"
#include "library/libreria_reglas_dxf.h"
#include "model/defectos.h"
#include "model/edificio.h"

void btnCerrarClick(EstadoVentanaPrincipal& estado) {
    if (estado.edificio != nullptr) {
        // The model is deleted while the building still exists; only then is the building released
        // and the pointer cleared.
        estado.edificio->EliminarModelo();
        LiberarEdificio();
        estado.edificio = nullptr;
    }
    // The list is fetched again because the window may hold none, and the release takes a
    // reference. The current outline is cleared with it, as it was looked up in this list.
    estado.poligonos = &bdPoligonos::Instancia();
    bdPoligonos::LiberarInstancia(*estado.poligonos);
    estado.poligonos = nullptr;
    estado.poligonoPlantaActual = nullptr;
    bdPlanos::Vaciar(bdPlanos::Instancia());
    bdPlanos::LiberarInstancia();
    ObtenerDefectos().PonerValoresIniciales();
    bdHorariosAnuales::Instancia(0)->Vaciar();
    bdCondicionOperacion::Instancia(0)->Vaciar();
    estado.plantaActual = "Ninguna";
    estado.listaPlantas.Vaciar();
    LiberarDefectos();
    estado.defectos = nullptr;
    bdDescripcionCondicion::Instancia().Vaciar();
    bdDescripcionCondicion::LiberarInstancia();
    Version::LiberarInstancia();
    Idioma::LiberarInstancia();
    bdReglaDXF* reglas = bdReglaDXF::Instancia(3);
    reglas->Vaciar();
    reglas->LiberarInstancia();
}

void btnNuevoClick(EstadoVentanaPrincipal& estado) {
    estado.edificio = &ObtenerEdificio("Edificio");
    // The general data must be set before the housing type is read from it below.
    estado.datosGenerales = &DatosGenerales::Instancia();
    RellenarArbol(estado);
    estado.poligonos = &bdPoligonos::Instancia();
    std::string tipoVivienda;
    estado.datosGenerales->ObtenerTexto("TipoVivienda", tipoVivienda);
    AplicarCondicionPorTipoVivienda(*estado.edificio, tipoVivienda);
}
