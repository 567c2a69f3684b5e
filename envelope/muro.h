#pragma once
// The base of every opaque enclosure of a space: exterior, interior and ground-contact walls,
// partitions and slabs, and roofs. Only the four kinds are made (the factory's kinds 3, 5, 6, 8);
// the enclosure's windows are its children. Its parent is its space, whose parent is a floor.
//
// An enclosure is not stored with coordinates: it is placed by its location ("Origen": a side
// "ESPCO-V<n>" of its space's outline, the space's ceiling "TECHO" or floor "SUELO", or none),
// an optional outline of its own ("Poligono"), its height, width, tilt, azimuth and offsets.
// CalcularGeometria3D turns these into the point list in building coordinates and draws it;
// PonerVertices goes the other way, from given vertices to those properties.
//
// Properties by display name (exact): "Nombre", "Poligono", "Construcción", "Origen", "Altura",
// "Anchura", "X", "Y", "Z", "Azimuth", "Inclinación", "ÁnguloRadianes", "RoofPond", "Pdec",
// "Air", "Grupo", "TipoHueco", "PorcentajeHueco" (real only); the flag "Modificado". A property
// counts as set while its colour is not green. Names the wall does not know are ignored.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/contenedor.h"
#include "common/coordenadas.h"
#include "common/cota_escrita.h"
#include "common/transformaciones.h"
#include "engine/core/geometria3.h"

class LeerBDL;

// A geometric value that is not set; only an exact match counts.
inline constexpr float NO_DEFINIDO = -1e10F;

enum class ModoUbicacion { Lado, Libre, PoligonoPropio };

class Muro : public Contenedor {
  public:
    ~Muro() override;

    // --- Properties ----------------------------------------------------------------------------
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    // "X" and "Y" in double precision.
    double ObtenerRealExtendido(std::string_view nombre) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;
    // The colour of one attribute ("colorX", "colorY", "colorZ", "colorInclinación",
    // "colorAzimuth", "colorPolígono", "colorGrupo", "colorTipoHueco"); any other name is
    // reported ("Confirmación") and sets nothing.
    virtual void PonerColorAtributo(std::string_view nombre, PropiedadColor color);

    // From any enclosure, through its getters: location, outline, construction, sizes, offsets,
    // angles, RoofPond, Pdec and Air; then Modificado. Not the name, group, openings or windows.
    void CopiarDe(const ObjetoBase& otro) override;

    // --- BDL (the kinds write their header and keys first, then this body) ------------------
    void LeerDeBDL(LeerBDL& lector) override;
    // Project form: construction looked up in the project library, group and openings.
    void EscribirBDL(std::ostream& salida) override;
    // Engine-input form: the construction as it is, no group or openings.
    void EscribirBDLAlternativo(std::ostream& salida) override;
    // Geometry form: construction "I_%s-C" at floor level, else "%s-C"; no construction block.
    void EscribirBDLGeometria(std::ostream& salida) override;
    // By-polygon form: the construction block names the layers after the construction.
    void EscribirBDLPorPoligono(std::ostream& salida) override;
    // A floor with its own outline: its mirror ("<last 25 characters>-MR") in the polygon list,
    // for the geometry form.
    virtual void PrepararPoligonoBDL();
    // The construction unset, or absent from the project library: "mal" and a message in the
    // error list under the kind; else "bien".
    void ComprobarConstruccion();

    // --- 3-D outline ---------------------------------------------------------------------------
    // Recomputes the point list from the properties and the frames of space, floor and building,
    // and adds (first time) or updates the drawing. A missing outline, a side that the outline
    // lacks, an unset width, a zero base or a point that is not finite stop it and leave the point
    // list as it was.
    void CalcularGeometria3D();
    // The enclosure's outline, then each window's in child order, whatever became of its own.
    void CalcularGeometria3DConVentanas();
    void QuitarDibujo() override;
    const Coordenadas* ObtenerCoordenadas() const override { return &coordenadas; }
    int NumeroVertices() const { return coordenadas.NumeroPuntos(); }
    void ObtenerVertice(int i, float& x, float& y, float& z) const;

    // Frame changes (angle in degrees, or beyond +-1e8 for the segment's direction; an origin of
    // NO_DEFINIDO takes the segment's start). The output may be the input.
    static void CambiarSistemaReferencia(PuntoPlano a, PuntoPlano b, PuntoPlano c, PuntoPlano d,
                                         float angulo, double x0, double y0,
                                         std::vector<PuntoPlano>& salida,
                                         const std::vector<PuntoPlano>& entrada);
    static void CambiarSistemaReferenciaSegmento(PuntoPlano a, PuntoPlano b, float angulo,
                                                 double x0, double y0,
                                                 std::vector<PuntoPlano>& salida,
                                                 const std::vector<PuntoPlano>& entrada);
    // False, points untouched, when the side cannot be found (message 8 shown when the outline
    // is missing).
    static bool CambiarSistemaReferenciaLado(std::string_view poligono, std::string_view lado,
                                             float angulo, double x0, double y0,
                                             std::vector<PuntoPlano>& salida,
                                             const std::vector<PuntoPlano>& entrada);
    // The ends of the side that the label ("V0", "V<n>", "ESPCO-V<n>") names on the outline;
    // nothing when the outline or the side is missing; a missing outline shows message 8 with its
    // name.
    static std::optional<LadoPlano> ObtenerExtremosLado(std::string_view poligono,
                                                        std::string_view lado);

    // --- Outline and orientation from vertices ----------------------------------------------
    // Copies the points, forgets what was derived, then builds the outline and the orientation.
    void PonerVertices(const Coordenadas& puntos);
    // The vertex list as the slab and roof generation fills it: what was derived is forgotten and
    // nothing is derived yet.
    void AsignarVertices(std::vector<Vec3d> lista);
    void AsignarVertices(const std::vector<Point3>& lista);
    void ConstruirPoligono();
    // Reversed order with the two in-plane coordinates exchanged when invertir.
    void ConstruirPoligonoConSentido(bool invertir);
    void CalcularOrientacion();
    // Horizontal elements take the azimuth of their first edge without the quarter turn.
    void CalcularOrientacionSinGiro();
    // The mean height of the points within 0.01 of the floor's level / the space's ceiling.
    bool EstaAlNivelDelSuelo() const;
    bool EstaAlNivelDelTecho() const;
    int ContarUsosPoligono(std::string_view nombrePoligono) const;
    // The parent's answer (a space: false).
    bool DependeDePlanta() const override;
    // The windows, then the construction in the project library.
    void MarcarUtilizado() override;

    // Set by the enclosure generation: the floor and the name of the enclosure's space.
    void PonerEspacioDeOrigen(ObjetoBase* planta, std::string nombreEspacio);
    const std::vector<Vec3d>& Vertices() const { return vertices; }
    const std::optional<Vector3>& ObtenerNormal() const { return normal; }
    const std::string& ObtenerNombrePoligonoPropio() const { return nombrePoligonoPropio; }
    bool ComprobarRequisitos() const { return comprobarRequisitos; }
    void PonerComprobarRequisitos(bool valor) { comprobarRequisitos = valor; }

  protected:
    explicit Muro(std::string nombre);

    // The project body (delProyecto) or the engine-input body, construction block and check.
    void EscribirCuerpo(std::ostream& salida, bool delProyecto);
    // Body lines shared by the forms.
    void EscribirLineaConstruccion(std::ostream& salida, bool delProyecto) const;
    void EscribirPosicion(std::ostream& salida, bool conAzimut) const;
    void EscribirUbicacion(std::ostream& salida) const;
    void EscribirContorno(std::ostream& salida) const;
    void EscribirPasivos(std::ostream& salida) const;
    void EscribirBloqueConstruccion(std::ostream& salida, std::string_view capas) const;
    // Keys of the common reader from LOCATION to PORCENTAJE_HUECO, without the passive ones.
    void LeerClavesComunes(LeerBDL& lector, bool conPasivos);

    std::string NombreDelEspacio() const;
    std::string NombreDeLaPlanta() const;

    float inclinacion = 90.0F;
    PropiedadColor colorInclinacion = kColorVerde;
    std::string grupoMuro = "Ninguno";
    PropiedadColor colorGrupoMuro = kColorVerde;
    std::string tipoHueco = "Ninguno";
    PropiedadColor colorTipoHueco = kColorVerde;
    float porcentajeHueco = 0.0F;
    PropiedadColor colorPorcentajeHueco = kColorVerde;

    // Geometry working state, rewritten at every computation.
    float CotaBase = 0.0F;
    PuntoPlano OrigenLocal;
    PuntoPlano DireccionLocal;
    std::string EtiquetaLado;
    std::string OrigenEspacio;
    std::string PoligonoPlanta;
    std::string PoligonoEspacio;
    float LongitudDireccion = 0.0F;

    // In double precision: slabs far from the map's origin keep their shape.
    std::vector<Vec3d> vertices;
    std::string nombrePoligonoPropio;
    ObjetoBase* PlantaDelEspacio = nullptr;
    std::string NombreEspacio;
    bool PoligonoConstruido = false;
    bool OrientacionCalculada = false;
    Coordenadas coordenadas;
    bool comprobarRequisitos = true;
    PropiedadColor colorNombre = kColorVerde;
    std::string construccion = "Ninguno";
    PropiedadColor colorConstruccion = kColorVerde;
    float altura = 0.0F;
    PropiedadColor colorAltura = kColorVerde;
    CotaEscrita alturaEscrita;
    std::string poligono = "Ninguno";
    PropiedadColor colorPoligono = kColorVerde;
    // In double precision: a position in site coordinates keeps its centimetres.
    double x = 0.0;
    PropiedadColor colorX = kColorVerde;
    double y = 0.0;
    PropiedadColor colorY = kColorVerde;
    float z = 0.0F;
    PropiedadColor colorZ = kColorVerde;
    CotaEscrita zEscrita;
    float azimut = 0.0F;
    PropiedadColor colorAzimut = kColorVerde;
    float anguloRadianes = 0.0F;
    PropiedadColor colorAnguloRadianes = kColorVerde;
    float anchura = 0.0F;
    PropiedadColor colorAnchura = kColorVerde;
    bool PendienteDibujo = true;
    std::string roofPond;
    PropiedadColor colorRoofPond = kColorVerde;
    std::string pdec = "Ninguno";
    std::string air = "Ninguno";
    bool modificado = false;
    std::optional<Vector3> normal;
    std::string poligonoEspejo;

  private:
    // Every change of the place goes through here: the space that holds the enclosure looks its
    // enclosures up by place.
    void PonerOrigen(std::string lugar, PropiedadColor color);

    std::string origen = "Ninguno";
    PropiedadColor colorOrigen = kColorVerde;

    // The real property of that display name; null for any other name.
    const float* CampoReal(std::string_view nombre) const;
    void CalcularOrientacionConGiro(bool conGiro);
    // The space that the generation named, among its floor's children; null when none.
    const ObjetoBase* EspacioDeOrigen() const;
};
