/*
 * Replaces an enclosure by a new one of another kind in the same space. All the commands end in
 * CambiarTipo, which creates the new element, copies the old one into it, lets Completar set what
 * is particular to the target kind, and only then destroys the old element. That order matters:
 * the copy would overwrite the kind's own values if it came later, and windows can be moved only
 * while both elements exist. Once a change succeeds, pointers to the old element are no longer
 * valid.
 */
#include "geometry/principal/cambiar_tipo.h"

#include <cmath>
#include <string>

#include "common/coordenadas.h"
#include "common/mensajes_aerovia.h"
#include "common/poligono.h"
#include "enclosures/contorno_plano.h"
#include "enclosures/mover_ventanas.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/muro.h"
#include "envelope/ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/fin_de_comando.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tipos_elemento.h"
#include "model/defectos.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "platform/numeros_usuario.h"

namespace {

// The target of a change, not the element type: Interior and Medianera both produce an interior
// wall and differ in suffix, properties and treatment of windows.
enum class Cambio { Exterior, Interior, Medianera, Terreno, Cubierta };

std::string Defecto(const EstadoVentanaPrincipal& estado, const char* clave) {
    std::string valor;
    // The window's own defaults take precedence; the shared ones serve when the window has none.
    const Defectos& defectos = estado.defectos != nullptr ? *estado.defectos : ObtenerDefectos();
    defectos.ObtenerTexto(clave, valor);
    return valor;
}

std::string Texto(const ObjetoBase& elemento, const char* propiedad) {
    std::string valor;
    elemento.ObtenerTexto(propiedad, valor);
    return valor;
}

// The unit normal of the outline's points, steeper than 0.9 in Z; no normal counts as upright.
bool EsHorizontal(const Muro& muro) {
    const Coordenadas& puntos = *muro.ObtenerCoordenadas();
    Coordenadas copia;
    // ComprobarPoligono runs on a copy of the points, so nothing it does can alter the wall's own
    // outline.
    copia.CopiarDe(puntos.NumeroPuntos());
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        copia.PonerPunto(i, puntos.X(i), puntos.Y(i), puntos.Z(i));
    }
    const Vector3* normal = copia.ComprobarPoligono();
    // The absolute value makes floors and roofs alike horizontal, whichever way the outline turns:
    // a normal with z of -0.95 passes, while a 45 degree slope, with z near 0.71, counts as
    // upright.
    return normal != nullptr && std::fabs(normal->z) > 0.9F;
}

// The window type and its percentage, one decimal, when the old element has one.
void CopiarTipoHueco(const ObjetoBase& viejo, ObjetoBase& nuevo) {
    // Callers run this before CalcularGeometria3D, so the window type and percentage are already
    // set when the geometry is computed.
    const std::string tipoHueco = Texto(viejo, "TipoHueco");
    if (tipoHueco.empty() || tipoHueco == "Ninguno") {
        return;
    }
    float porcentaje = 0.0F;
    viejo.ObtenerReal("PorcentajeHueco", porcentaje);
    nuevo.PonerTexto("TipoHueco", tipoHueco);
    nuevo.PonerTexto("PorcentajeHueco", plataforma::FormatoNumero(porcentaje, "0.0"));
}

void DibujarVentanas(ObjetoBase& muro) {
    for (ObjetoBase* hijo : Hijos(muro)) {
        if (auto* ventana = dynamic_cast<Ventana*>(hijo)) {
            ventana->CalcularGeometria3D();
        }
    }
}

// The other spaces of the floor on whose outline the middle of the new element's first side
// lies, both in building coordinates. A later match overwrites an earlier one; a multiplied space
// is reported instead.
void BuscarVecino(const ObjetoBase& espacio, Muro& nuevo) {
    const ObjetoBase* planta = espacio.ObtenerPadre();
    if (planta == nullptr) {
        return;
    }
    // The origin is taken from the floor and used for both the new wall's midpoint and the other
    // spaces' outlines, since they can be compared only in one common frame.
    const OrigenPlano origen = OrigenLocal(*planta);
    for (const ObjetoBase* hijo : Hijos(*planta)) {
        const auto* otro = dynamic_cast<const Espacio*>(hijo);
        if (otro == nullptr || otro == &espacio || otro->ObtenerObjetoPoligono() == nullptr) {
            continue;
        }
        if (nuevo.NumeroVertices() < 3) {
            return;  // no first side to stand on another outline
        }
        const Coordenadas& puntos = *nuevo.ObtenerCoordenadas();
        const PuntoLocal medio = MedioDeLaBase(puntos, origen);
        // A negative answer means that the point lies on no side of that outline. Zero is a valid
        // hit, so the test must not be turned into a plain truth check.
        if (PoligonoDeCoordenadas(*otro->ObtenerCoordenadas(), origen)
                ->ComprobarLados(medio.x, medio.y) < 0) {
            continue;
        }
        // Stays zero if the property yields nothing, and the space then counts as not multiplied.
        int multiplicado = 0;
        otro->ObtenerEntero("Multiplicado", multiplicado);
        if (multiplicado == 0) {
            nuevo.PonerTexto("Vecino", otro->ObtenerNombre());
        } else {
            MensajesAerovia().Mostrar(
                "Elimine el cerramiento, ya que pertenece a un espacio multiplicado", "Error",
                plataforma::Botones::Aceptar, plataforma::Icono::Error);
        }
    }
}

struct Destino {
    int tipo;
    const char* sufijo;
};

Destino DestinoDe(Cambio cambio) {
    switch (cambio) {
        case Cambio::Exterior:
            return {tipo_elemento::kParedExterior, "_PE"};
        case Cambio::Interior:
            return {tipo_elemento::kParedInterior, "_PI"};
        case Cambio::Medianera:
            return {tipo_elemento::kParedInterior, "_MED"};
        case Cambio::Terreno:
            return {tipo_elemento::kParedContactoTerreno, "_TER"};
        // The roof leaves the switch and takes the return below it, which also gives the function
        // a result on every path.
        case Cambio::Cubierta:
            break;
    }
    return {tipo_elemento::kMuroCubierta, "_CUB"};
}

// The kind's own values, in the order the kind sets them, the geometry among them, and what
// becomes of the old element's windows.
void Completar(EstadoVentanaPrincipal& estado, Cambio cambio, ObjetoBase& viejo,
               ObjetoBase& espacio, Muro& nuevo) {
    // In each case the order of the calls is part of the rule. Where the default depends on the
    // slope, the geometry is computed before EsHorizontal reads the outline; where the window type
    // is carried over, it is set before the geometry.
    switch (cambio) {
        case Cambio::Exterior: {
            CopiarTipoHueco(viejo, nuevo);
            nuevo.CalcularGeometria3D();
            const bool horizontal = EsHorizontal(nuevo);
            // A horizontal exterior element, such as a slab over open air, takes the exterior slab
            // default, while an upright one takes the exterior wall default.
            nuevo.PonerTexto("Construcción", Defecto(estado, horizontal ? "ForjadosExteriores"
                                                                        : "PEConstruccionV"));
            nuevo.PonerTexto("Grupo", "Fachadas");
            // The windows belong to the new wall by now, having come with the copy, and are drawn
            // after the wall they sit in.
            DibujarVentanas(nuevo);
            break;
        }
        case Cambio::Interior:
            nuevo.PonerTexto("Construcción", Defecto(estado, "ParticionesInterioresConstruccion"));
            nuevo.CalcularGeometria3D();
            nuevo.PonerComprobarRequisitos(false);
            // Reads the new wall's points, so it runs after the geometry has been computed. Its
            // outcome does not stop the change.
            BuscarVecino(espacio, nuevo);
            break;
        case Cambio::Medianera:
            nuevo.PonerTexto("TipoParamento", "ADIABATICO");
            nuevo.PonerTexto("Grupo", "Medianeras");
            nuevo.PonerTexto("Construcción", Defecto(estado, "MedianerasConstruccion"));
            nuevo.CalcularGeometria3D();
            nuevo.PonerComprobarRequisitos(true);
            // Must happen before CambiarTipo removes the old element, which would take its
            // remaining windows with it.
            MoverVentanas(viejo, nuevo);
            break;
        // Nothing is done about windows here because CambiarTipo has already turned away an
        // element that has children.
        case Cambio::Terreno: {
            nuevo.CalcularGeometria3D();
            const bool horizontal = EsHorizontal(nuevo);
            nuevo.PonerTexto("Construcción",
                             Defecto(estado, horizontal ? "ForjadosTerreno" : "TEConstruccion"));
            nuevo.PonerTexto("Grupo",
                             horizontal ? "Suelos" : "Cerramientos en contacto con el terreno");
            break;
        }
        case Cambio::Cubierta:
            nuevo.PonerTexto("Construcción", Defecto(estado, "CUConstruccion"));
            nuevo.PonerTexto("Grupo", "Cubiertas");
            CopiarTipoHueco(viejo, nuevo);
            nuevo.CalcularGeometria3D();
            MoverVentanas(viejo, nuevo);
            break;
    }
}

Muro* CambiarTipo(EstadoVentanaPrincipal& estado, ObjetoBase* viejo, Cambio cambio) {
    ObjetoBase* espacio = viejo != nullptr ? viejo->ObtenerPadre() : nullptr;
    // Covers three cases at once: no element, an element without parent, and a parent that cannot
    // create children. All of them end without a change.
    auto* contenedor = dynamic_cast<Contenedor*>(espacio);
    if (contenedor == nullptr) {
        return nullptr;
    }
    // Tested before anything is created, so a refusal leaves the model untouched.
    if (cambio == Cambio::Terreno && viejo->NumeroHijos() > 0) {
        MensajesAerovia().Mostrar(
            "Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo",
            "Información", plataforma::Botones::Aceptar, plataforma::Icono::Informacion);
        return nullptr;
    }
    const Destino destino = DestinoDe(cambio);
    // CrearHijo returns the name actually given, which can differ from the one requested: for a
    // space P01_E01 and an exterior wall the request is P01_E01_PE, to which a running number is
    // added. The lookup below therefore uses the returned name.
    const std::string nombre =
        contenedor->CrearHijo(Texto(*espacio, "Nombre") + destino.sufijo, destino.tipo);
    auto* nuevo = dynamic_cast<Muro*>(HijoPorNombre(*espacio, nombre));
    if (nuevo == nullptr) {
        return nullptr;
    }
    // Comes before Completar, so that the construction, group and other values of the new kind
    // replace the copied ones.
    nuevo->CopiarDe(*viejo);
    Completar(estado, cambio, *viejo, *espacio, *nuevo);
    // From here on viejo is gone; anything needed from it must be read earlier.
    QuitarCerramiento(*espacio, *viejo);
    TerminarCambioDelModelo(estado);
    return nuevo;
}

}  // namespace

// The menu commands drop the result, so a change that was not made shows only through the message,
// if there was one.
void CambiarAMuroExt(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    CambiarTipo(estado, registro.elemento, Cambio::Exterior);
}

void CambiarAMuroInt(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    CambiarTipo(estado, registro.elemento, Cambio::Interior);
}

void CambiarAMuroMed(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    CambiarTipo(estado, registro.elemento, Cambio::Medianera);
}

void CambiarAMuroTer(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    CambiarTipo(estado, registro.elemento, Cambio::Terreno);
}

void CambiarAMuroCub(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    CambiarTipo(estado, registro.elemento, Cambio::Cubierta);
}

Muro* ConvertirEnMedianera(EstadoVentanaPrincipal& estado, ObjetoBase* muro) {
    // The new wall is returned because the caller's own pointer is dead after a successful change;
    // a null result means that no party wall was made.
    return CambiarTipo(estado, muro, Cambio::Medianera);
}
