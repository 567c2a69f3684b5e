// The wall base: construction, properties by display name, copy and the construction check.

#include "envelope/muro.h"

#include "common/fichero_log.h"
#include "common/mensajes_aerovia.h"
#include "common/version.h"
#include "envelope/construcciones_proyecto.h"
#include "envelope/origen_cerramiento.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::RealGeneral;

}  // namespace

// The code is drawn afresh for the new wall and CopiarDe does not touch it, so a wall filled from
// another keeps its own.
Muro::Muro(std::string nombre) : Contenedor(std::move(nombre)) {
    codigo = SiguienteCodigoUnico();
}

Muro::~Muro() = default;

// A name without a branch leaves the caller's text as it was, so the caller must give it a
// starting value.
void Muro::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Nombre") {
        valor = Nombre;
    } else if (nombre == "Poligono") {
        valor = poligono;
    } else if (nombre == "Construcción") {
        valor = construccion;
    } else if (nombre == "Origen") {
        valor = origen;
    } else if (nombre == "RoofPond") {
        valor = roofPond;
    } else if (nombre == "Pdec") {
        valor = pdec;
    } else if (nombre == "Air") {
        valor = air;
    } else if (nombre == "Grupo") {
        valor = grupoMuro;
    } else if (nombre == "TipoHueco") {
        valor = tipoHueco;
    } else if (nombre == "X") {
        valor = RealGeneral(x);
    } else if (nombre == "Y") {
        // CampoReal knows the opening percentage too, so it has to be kept out here or it would be
        // answered as text.
        valor = RealGeneral(y);
    } else if (nombre != "PorcentajeHueco") {
        if (const float* real = CampoReal(nombre)) {
            valor = RealGeneral(*real);
        }
    }
}

// The coordinates are narrowed to float here. Near 4500000 neighbouring floats stand 0.5 apart, so
// site positions should be read through ObtenerRealExtendido.
void Muro::ObtenerReal(std::string_view nombre, float& valor) const {
    if (nombre == "X") {
        valor = static_cast<float>(x);
    } else if (nombre == "Y") {
        valor = static_cast<float>(y);
    } else if (const float* real = CampoReal(nombre)) {
        valor = *real;
    }
}

// Unlike the getters that write through a reference, this one answers 0.0 for an unknown name,
// which cannot be told from a real zero.
double Muro::ObtenerRealExtendido(std::string_view nombre) const {
    if (nombre == "X") {
        return x;
    }
    if (nombre == "Y") {
        return y;
    }
    const float* real = CampoReal(nombre);
    return real != nullptr ? *real : 0.0;
}

// Shared by the three getters above, so a float added here becomes readable as text and as a
// number at once; its colour and its setter have their own lists. X and Y are missing because they
// are doubles and a float pointer cannot reach them. The pointer leads into this wall and lasts no
// longer than it.
const float* Muro::CampoReal(std::string_view nombre) const {
    if (nombre == "Altura") {
        return &altura;
    }
    if (nombre == "Anchura") {
        return &anchura;
    }
    if (nombre == "Z") {
        return &z;
    }
    if (nombre == "Azimuth") {
        return &azimut;
    }
    if (nombre == "Inclinación") {
        return &inclinacion;
    }
    if (nombre == "ÁnguloRadianes") {
        return &anguloRadianes;
    }
    if (nombre == "PorcentajeHueco") {
        return &porcentajeHueco;
    }
    return nullptr;
}

void Muro::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Modificado") {
        valor = modificado;
    }
}

// As with the texts, a name without a branch leaves the colour the caller put in, so it must be
// initialised before the call.
void Muro::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Nombre") {
        color = colorNombre;
    } else if (nombre == "Poligono") {
        color = colorPoligono;
    } else if (nombre == "Construcción") {
        color = colorConstruccion;
    } else if (nombre == "Origen") {
        color = colorOrigen;
    } else if (nombre == "Altura") {
        color = colorAltura;
    } else if (nombre == "Anchura") {
        color = colorAnchura;
    } else if (nombre == "X") {
        color = colorX;
    } else if (nombre == "Y") {
        color = colorY;
    } else if (nombre == "Z") {
        color = colorZ;
    } else if (nombre == "Azimuth") {
        color = colorAzimut;
    } else if (nombre == "Inclinación") {
        color = colorInclinacion;
    } else if (nombre == "ÁnguloRadianes") {
        color = colorAnguloRadianes;
    } else if (nombre == "Grupo") {
        color = colorGrupoMuro;
    } else if (nombre == "TipoHueco") {
        color = colorTipoHueco;
    } else if (nombre == "PorcentajeHueco") {
        color = colorPorcentajeHueco;
    }
}

// Text typed or read for a property enters here. The numeric branches pass their own limits along
// with the field and its colour, so a changed range is changed in this list.
void Muro::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Poligono") {
        PonerTextoPropiedad(poligono, colorPoligono, valor, "Ninguno");
    } else if (nombre == "Construcción") {
        PonerTextoPropiedad(construccion, colorConstruccion, valor, "DEFECTO CERRAMIENTO");
    } else if (nombre == "Origen") {
        // The place is worked out on copies. Writing straight into the members would make
        // PonerOrigen compare the new place with itself, find no change and leave the space
        // unaware of it.
        std::string lugar = origen;
        PropiedadColor colorLugar = colorOrigen;
        PonerTextoPropiedad(lugar, colorLugar, valor, "Ninguno");
        PonerOrigen(std::move(lugar), colorLugar);
    } else if (nombre == "Altura") {
        PonerRealValidado(altura, colorAltura, valor, 0.0F, 100.0F, 3.0F);
    } else if (nombre == "Anchura") {
        PonerRealValidado(anchura, colorAnchura, valor, 0.0F, 8000.0F, 0.0F);
    } else if (nombre == "X") {
        PonerCoordenadaValidada("", x, colorX, valor, 0.0F, 8000.0F);
    } else if (nombre == "Y") {
        PonerCoordenadaValidada("", y, colorY, valor, 0.0F, 8000.0F);
    } else if (nombre == "Z") {
        PonerRealValidado(z, colorZ, valor, 0.0F, 8000.0F, 0.0F);
    } else if (nombre == "Azimuth") {
        PonerRealValidado(azimut, colorAzimut, valor, -360.0F, 360.0F, 0.0F);
    } else if (nombre == "Inclinación") {
        PonerRealValidado(inclinacion, colorInclinacion, valor, -360.0F, 360.0F, 90.0F);
    } else if (nombre == "ÁnguloRadianes") {
        PonerRealValidado(anguloRadianes, colorAnguloRadianes, valor, -360.0F, 360.0F, 0.0F);
    } else if (nombre == "RoofPond") {
        PonerTextoPropiedad(roofPond, colorRoofPond, valor, "Continuo");
    } else if (nombre == "Pdec") {
        // Pdec and Air exclude each other: giving one a value other than "Ninguno" resets the
        // other. With Air at "A", setting Pdec to "P" leaves Air at "Ninguno"; setting Pdec back
        // to "Ninguno" does not bring "A" back.
        pdec = valor;
        if (pdec != "Ninguno") {
            air = "Ninguno";
        }
    } else if (nombre == "Air") {
        air = valor;
        if (air != "Ninguno") {
            pdec = "Ninguno";
        }
    } else if (nombre == "Grupo") {
        // The group's colour is not touched by this branch; PonerColorAtributo sets it under
        // "colorGrupo".
        grupoMuro = valor;
    } else if (nombre == "TipoHueco") {
        PonerTextoPropiedad(tipoHueco, colorTipoHueco, valor, "DEFECTO HUECO");
    } else if (nombre == "PorcentajeHueco") {
        PonerRealValidado(porcentajeHueco, colorPorcentajeHueco, valor, 0.0F, 100.0F, 0.0F);
    }
}

void Muro::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Modificado") {
        modificado = valor;
    }
}

// These names are matched exactly and are not always "color" plus the display name: the outline is
// "Poligono" as a property but "colorPolígono" here, with the accent.
void Muro::PonerColorAtributo(std::string_view nombre, PropiedadColor color) {
    if (nombre == "colorX") {
        colorX = color;
    } else if (nombre == "colorY") {
        colorY = color;
    } else if (nombre == "colorZ") {
        colorZ = color;
    } else if (nombre == "colorInclinación") {
        colorInclinacion = color;
    } else if (nombre == "colorAzimuth") {
        colorAzimut = color;
    } else if (nombre == "colorPolígono") {
        colorPoligono = color;
    } else if (nombre == "colorGrupo") {
        colorGrupoMuro = color;
    } else if (nombre == "colorTipoHueco") {
        colorTipoHueco = color;
    } else {
        MensajesAerovia().Mostrar("Se intenta poner un atributo no definido en un muro",
                                  "Confirmación", plataforma::Botones::Aceptar);
    }
}

void Muro::CopiarDe(const ObjetoBase& otro) {
    otro.ObtenerTexto("Poligono", poligono);
    otro.ObtenerColor("Poligono", colorPoligono);
    otro.ObtenerTexto("Construcción", construccion);
    otro.ObtenerColor("Construcción", colorConstruccion);
    // The copies start from the present place, so a source that writes neither keeps it, and text
    // and colour reach PonerOrigen together in one call.
    std::string lugar = origen;
    PropiedadColor colorLugar = colorOrigen;
    otro.ObtenerTexto("Origen", lugar);
    otro.ObtenerColor("Origen", colorLugar);
    PonerOrigen(std::move(lugar), colorLugar);
    // The rows hold references, so the loop writes into this wall's own fields; the const covers
    // the rows, not the values they refer to.
    const struct {
        const char* nombre;
        float& valor;
        PropiedadColor& color;
    } reales[] = {{"Altura", altura, colorAltura},
                  {"Anchura", anchura, colorAnchura},
                  {"Z", z, colorZ},
                  {"Azimuth", azimut, colorAzimut},
                  {"Inclinación", inclinacion, colorInclinacion},
                  {"ÁnguloRadianes", anguloRadianes, colorAnguloRadianes}};
    for (const auto& real : reales) {
        otro.ObtenerReal(real.nombre, real.valor);
        otro.ObtenerColor(real.nombre, real.color);
    }
    // Read apart from the table because its float getter would round the coordinates.
    x = otro.ObtenerRealExtendido("X");
    otro.ObtenerColor("X", colorX);
    y = otro.ObtenerRealExtendido("Y");
    otro.ObtenerColor("Y", colorY);
    otro.ObtenerTexto("RoofPond", roofPond);
    otro.ObtenerTexto("Pdec", pdec);
    otro.ObtenerTexto("Air", air);
    modificado = true;
}

void Muro::ComprobarConstruccion() {
    FicheroLog& log = FicheroLog::Instancia();
    if (EsNinguno(construccion) || BuscarConstruccionDeMuro(construccion) == nullptr) {
        log.PonerEstado(tipo, "mal");
        // The accented letter is given as the byte F3, its Latin-1 code, so it does not depend on
        // how this source is encoded.
        log.AnadirError(tipo, Nombre + " Seleccione una composici\xF3n de cerramiento");
        return;
    }
    log.PonerEstado(tipo, "bien");
}

// The index runs over the computed point list, whose size NumeroVertices gives; the member named
// vertices is a separate list.
void Muro::ObtenerVertice(int i, float& vx, float& vy, float& vz) const {
    coordenadas.ObtenerPunto(i, vx, vy, vz);
}

// Counts the wall's own outline alone, so the answer is 1 or 0; its windows are not asked.
int Muro::ContarUsosPoligono(std::string_view nombrePoligono) const {
    return poligono == nombrePoligono ? 1 : 0;
}

bool Muro::DependeDePlanta() const {
    return padre != nullptr && padre->DependeDePlanta();
}

// Marking only ever sets the flag; nothing here clears it, so a fresh count needs it reset
// beforehand. A construction that the lookup does not find is passed over in silence.
void Muro::MarcarUtilizado() {
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->MarcarUtilizado();
    }
    if (ObjetoBase* usada = BuscarConstruccionDeMuro(construccion)) {
        usada->PonerLogico("Utilizado", true);
    }
}

// The colour is stored even when the place stays the same, but the notice goes out only when the
// text differs: "ESPCO-V1" to "ESPCO-V2" notifies, a mere recolouring does not. The new place is
// stored before the notice, so whoever looks at the wall in response finds it already there.
void Muro::PonerOrigen(std::string lugar, PropiedadColor color) {
    colorOrigen = color;
    if (lugar != origen) {
        origen = std::move(lugar);
        AvisarCambioDeLugar();
    }
}

// The floor is kept as a plain pointer and must outlive its use here, while the space is kept by
// name. NombreDelEspacio and NombreDeLaPlanta do not read these two; they follow the parents.
void Muro::PonerEspacioDeOrigen(ObjetoBase* planta, std::string nombreEspacio) {
    PlantaDelEspacio = planta;
    NombreEspacio = std::move(nombreEspacio);
}

// Empty for a wall that has not been placed in a space.
std::string Muro::NombreDelEspacio() const {
    return padre != nullptr ? padre->ObtenerNombre() : std::string();
}

// Goes up two levels, wall to space to floor, and gives an empty text if either link is missing.
std::string Muro::NombreDeLaPlanta() const {
    const ObjetoBase* planta = padre != nullptr ? padre->ObtenerPadre() : nullptr;
    return planta != nullptr ? planta->ObtenerNombre() : std::string();
}
