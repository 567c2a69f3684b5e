/*
 * Creates and copies a space, and keeps its enclosures, their outlines and its drawings in step.
 * Enclosures are found by their "Origen" text through porOrigen_, which the notices of added,
 * moved and removed children keep current between lookups. Removing an enclosure can also take its
 * outline from the polygon store, depending on a count over the whole building. The space's code
 * is the key to its drawings in the scene.
 */
#include "model/espacio.h"

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/version.h"
#include "model/edificio.h"
#include "model/usos_poligono.h"

Espacio::Espacio(std::string nombre) : Contenedor(std::move(nombre)), nombreBDL(Nombre) {
    tipo = 2;
    codigo = SiguienteCodigoUnico();
}

Espacio::~Espacio() = default;

const ObjetoBase* Espacio::EdificioDelEspacio() const {
    // A space that is not on a floor has no building either, so callers must expect null.
    return Planta() != nullptr ? Planta()->ObtenerPadre() : nullptr;
}

std::unique_ptr<ObjetoBase> Espacio::QuitarHijo(ObjetoBase* hijo) {
    if (hijo == nullptr) {
        return nullptr;
    }
    // Read now, while the child surely exists; the removal below destroys it.
    std::string poligono;
    hijo->ObtenerTexto("Poligono", poligono);
    // Only a child's outline may go: a stranger's removal below changes nothing.
    const bool esHijo = hijo->ObtenerPadre() == this;
    // The child is still attached and counts itself, so 1 means it is the last user. An empty name
    // or "Ninguno" stands for no outline.
    if (esHijo && !poligono.empty() && poligono != "Ninguno" &&
        ObtenerEdificio("Edificio").ContarUsosPoligono(poligono) <= 1) {
        bdPoligonos& poligonos = bdPoligonos::Instancia();
        poligonos.QuitarHijo(poligonos.BuscarPoligono(poligono));
    }
    // The returned owner is discarded, which destroys the enclosure here; hijo must not be used
    // afterwards.
    Contenedor::QuitarHijo(hijo);
    return nullptr;
}

std::vector<ObjetoBase*> Espacio::CerramientosEn(std::string_view origen) const {
    const auto hijo = [this](std::size_t i) { return ObtenerHijo(static_cast<int>(i)); };
    const auto lugar = [](const ObjetoBase& cerramiento) {
        return TextoPropiedad(cerramiento, "Origen");
    };
    const auto n = static_cast<std::size_t>(NumeroHijos());
    // When the index does not answer for the current n children, the scan below compares each
    // child's "Origen" and gives the matches in child order.
    if (porOrigen_.Responde(n, hijo, lugar)) {
        return porOrigen_.Todos(origen);
    }
    std::vector<ObjetoBase*> enLugar;
    for (std::size_t i = 0; i < n; ++i) {
        if (lugar(*hijo(i)) == origen) {
            enLugar.push_back(hijo(i));
        }
    }
    return enLugar;
}

void Espacio::HijoMovido(ObjetoBase& hijo) {
    if (hijo.ObtenerPadre() == this) {
        porOrigen_.Cambiar(&hijo, TextoPropiedad(hijo, "Origen"));
    }
}

void Espacio::HijoAnadido(ObjetoBase& hijo) {
    // An inactive index is left alone, as CerramientosEn hands it the children when a lookup
    // comes.
    if (porOrigen_.Activo()) {
        porOrigen_.Anadir(&hijo, TextoPropiedad(hijo, "Origen"));
    }
}

void Espacio::HijoQuitado(ObjetoBase& hijo) {
    // Without this the index would keep a pointer to an enclosure that QuitarHijo is about to
    // destroy.
    porOrigen_.Quitar(&hijo);
}

void Espacio::QuitarDibujo() {
    if (codigo == -1) {
        return;
    }
    // One code can have several drawings, so removal repeats until the scene returns 0.
    while (EscenaActual().EliminarElemento(codigo) != 0) {
    }
    sinDibujar = true;
}

int Espacio::ContarUsosPoligono(std::string_view nombre) const {
    return ContarUsosPoligonoEspacio(*this, nombre);
}

void Espacio::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Poligono", nombrePoligono);
    otro.ObtenerTexto("TipoEspacio", tipoEspacio);
    otro.ObtenerReal("Altura", altura);
    otro.ObtenerEntero("Repetidor", multiplicador);
    otro.ObtenerReal("PlantaPesada", plantaPesada);
    otro.ObtenerTexto("Origen", origen);
    // Fetched as double because a float near 4,500,000 moves in steps of 0.5 and would lose the
    // centimetres.
    x = otro.ObtenerRealExtendido("X");
    y = otro.ObtenerRealExtendido("Y");
    otro.ObtenerReal("Azimuth", azimut);
    otro.ObtenerTexto("CondicionesOperacionales", condicionOperacion);
    otro.ObtenerTexto("SistemaCondiciones", condicionesSistema);
    otro.ObtenerTexto("SpaceCondiciones", condicionesEspacio);
    otro.ObtenerEntero("Pilares", pilares);
    // One property name gives three values, chosen by the getter's type: the class number, whether
    // the class way is in use, and its colour.
    otro.ObtenerEntero("Clase higrometría", claseHigrometria);
    otro.ObtenerLogico("Clase higrometría", higrometriaPorClase);
    otro.ObtenerColor("Clase higrometría", colorClaseHigrometria);
    otro.ObtenerTexto("Carga punta", cargaPunta);
    otro.ObtenerReal("Temperatura verano", temperaturaVerano);
    otro.ObtenerReal("Temperatura invierno", temperaturaInvierno);
    otro.ObtenerReal("Ritmo", higrometriaG);
    otro.ObtenerTexto("Radiación", radiacionInterior);
    otro.ObtenerReal("Tasa", higrometriaN);
    otro.ObtenerLogico("Ritmo", higrometriaPorRitmo);
    otro.ObtenerLogico("Humedad", higrometriaPorHumedad);
    otro.ObtenerEntero("Humedad", humedadRelativa);
    otro.ObtenerReal("Potencia iluminación", potenciaIluminacion);
    otro.ObtenerReal("VEEI Obj", veeiObjetivo);
    otro.ObtenerReal("VEEI Ref", veeiReferencia);
    otro.ObtenerReal("Renovaciones", renovaciones);
    otro.ObtenerColor("Renovaciones", colorRenovaciones);
    otro.ObtenerEntero("Multiplicado", multiplicado);
}
