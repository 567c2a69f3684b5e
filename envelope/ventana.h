#pragma once
// A window or door set into an enclosure (factory kind 4); the enclosure is its parent. It keeps
// where the opening sits in its wall, the opening type of the project library it is made of (by
// name: "Hueco"), its seasonal solar and conductance factors, and its exterior shading: an
// overhang, a fin on each side and a louvre screen. It draws its outline and one plate per
// shading element in the building scene.
//
// Properties by display name (each with its colour): "Nombre" (not settable here), the numbers
// "X", "Y", "Retranqueo", "Altura", "Anchura", "Transmisividad", "TransmisividadVerano",
// "TransmisividadInvierno", "Conductancia", "ConductanciaVerano", "ConductanciaInvierno",
// "longLD", "longLA", "longLB", "longLH", "longOD", "longOA", "longOB", "longOW", "longRD",
// "longRA", "longRB", "longRH", "Angulo", "Ancho lama", "Distancia lama", "Angulo lama",
// "Transmisividad lama", "Reflectividad lama" (as text "0.00"), the texts "Hueco", "Tipo lama"
// and "Persiana" (not settable); and, real only, "Area" (of the outline) and "porcentaje" (the
// frame percentage of its opening type, unchanged when the project library lacks that type).

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/contenedor.h"
#include "common/coordenadas.h"

class LeerBDL;

class Ventana : public Contenedor {
  public:
    // Takes four drawing ids: its own, then the overhang's, the right fin's and the left fin's.
    explicit Ventana(std::string nombre);
    ~Ventana() override;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Numbers are checked against each value's range; a rejected text stores the default in red
    // after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;

    // The window's own block. A COEFF list longer than four keeps the first four and reports
    // the rest in the error list.
    void LeerDeBDL(LeerBDL& lector) override;
    // The WINDOW block of the project, after the definition check.
    void EscribirBDL(std::ostream& salida) override;
    // The glazed part inside the frame, as a WINDOW block, or a DOOR block when the opening type
    // is a door; gives the library frame the frame width it writes.
    void EscribirBDLGeometria(std::ostream& salida) override;

    // Every settable value and the three texts, through the other's getters; the copied colours
    // become purple but those of the four seasonal factors. Not the name, outlines or drawings.
    void CopiarDe(const ObjetoBase& otro) override;
    // Marks its opening type used.
    void MarcarUtilizado() override;
    // Takes the outline and the three plates out of the scene; the pending flags stay.
    void QuitarDibujo() override;
    // Name, glazing, frame, space, area "0.00" and orientation of the outline.
    void AnadirDescripcion(ListaTextos& lineas) const override;
    const Coordenadas* ObtenerCoordenadas() const override { return &Contorno; }

    // Records in the error list whether the window is well defined.
    void ComprobarDefinicion() const;
    // "Ninguno" or no opening type, or one of the project library whose glazing the library
    // holds by full name.
    bool EstaBienDefinida() const;

    // Places the outline and the shading plates in the plane of the parent's current outline and
    // adds, updates or removes their drawings. A degenerate wall (fewer than three vertices, an
    // edge of no length), a plate on a horizontal window or on one without width or height stops
    // it before anything is drawn.
    void CalcularGeometria3D();

    const Coordenadas& ObtenerContornoOverhang() const { return ContornoOverhang; }
    const Coordenadas& ObtenerContornoRightFin() const { return ContornoRightFin; }
    const Coordenadas& ObtenerContornoLeftFin() const { return ContornoLeftFin; }
    int ObtenerIdOverhang() const { return IdOverhang; }
    int ObtenerIdRightFin() const { return IdRightFin; }
    int ObtenerIdLeftFin() const { return IdLeftFin; }

  private:
    struct CampoReal;
    struct CampoTexto;
    // Every settable number / text, in the order of the fields.
    static std::span<const CampoReal> Reales();
    static std::span<const CampoTexto> Textos();
    static const CampoReal* BuscarReal(std::string_view nombre);
    static const CampoTexto* BuscarTexto(std::string_view nombre);

    // The opening type named by Hueco in the project library; null when it lacks it.
    ObjetoBase* SuHueco() const;
    // The opening type's text of that name; "Ninguno" without the opening type.
    std::string TextoDelHueco(std::string_view propiedad) const;
    // The frame width from the opening type's frame percentage (0 without the opening type).
    float AnchoDeMarco(const ObjetoBase* hueco) const;
    std::string NombreAcristalamiento(const ObjetoBase& hueco) const;
    void EscribirSombras(std::ostream& salida) const;
    void LeerCoeficientes(const LeerBDL& lector);
    // Adds, updates or removes one plate's drawing.
    void DibujarPlaca(bool existe, const Coordenadas& puntos, int id, bool& pendiente,
                      std::string_view etiqueta);
    std::string NombreDelEspacio() const;
    std::string NombreDeLaPlanta() const;

    PropiedadColor colorNombre = kColorVerde;
    std::string tipoLama = "Ninguno";
    PropiedadColor colorTipoLama = kColorVerde;
    float retranqueo = 0.0F;
    PropiedadColor colorRetranqueo = kColorVerde;
    float longLD = 0.0F, longLA = 0.0F, longLB = 0.0F, longLH = 0.0F;
    PropiedadColor colorLongLD = kColorVerde, colorLongLA = kColorVerde, colorLongLB = kColorVerde,
                   colorLongLH = kColorVerde;
    float longOD = 0.0F, longOA = 0.0F, longOB = 0.0F, longOW = 0.0F;
    PropiedadColor colorLongOD = kColorVerde, colorLongOA = kColorVerde, colorLongOB = kColorVerde,
                   colorLongOW = kColorVerde;
    float longRD = 0.0F;
    PropiedadColor colorLongRD = kColorVerde;
    float x = 0.0F, y = 0.0F;
    PropiedadColor colorX = kColorVerde, colorY = kColorVerde;
    float altura = 0.0F, anchura = 0.0F;
    PropiedadColor colorAltura = kColorVerde, colorAnchura = kColorVerde;
    std::string persiana = "Ninguno";
    PropiedadColor colorPersiana = kColorVerde;
    float transmisividad = 1.0F;
    PropiedadColor colorTransmisividad = kColorVerde;
    float transmisividadInvierno = 1.0F, transmisividadVerano = 1.0F;
    PropiedadColor colorTransmisividadInvierno = kColorVerde,
                   colorTransmisividadVerano = kColorVerde;
    float conductancia = 1.0F;
    PropiedadColor colorConductancia = kColorVerde;
    float conductanciaInvierno = 1.0F, conductanciaVerano = 1.0F;
    PropiedadColor colorConductanciaInvierno = kColorVerde, colorConductanciaVerano = kColorVerde;
    std::string hueco = "Otro";
    PropiedadColor colorHueco = kColorVerde;
    float longRA = 0.0F, longRB = 0.0F, longRH = 0.0F;
    PropiedadColor colorLongRA = kColorVerde, colorLongRB = kColorVerde, colorLongRH = kColorVerde;
    float angulo = 0.0F;
    PropiedadColor colorAngulo = kColorVerde;
    float anchoLama = 0.0F, distanciaLama = 0.0F, anguloLama = 0.0F, transmisividadLama = 0.0F,
          reflectividadLama = 0.0F;
    PropiedadColor colorAnchoLama = kColorVerde, colorDistanciaLama = kColorVerde,
                   colorAnguloLama = kColorVerde, colorTransmisividadLama = kColorVerde,
                   colorReflectividadLama = kColorVerde;

    bool PendienteDibujo = true;
    int IdOverhang = 0;
    int IdRightFin = 0;
    int IdLeftFin = 0;
    bool PendienteOverhang = true;
    bool PendienteRightFin = true;
    bool PendienteLeftFin = true;
    Coordenadas Contorno;
    Coordenadas ContornoOverhang;
    Coordenadas ContornoRightFin;
    Coordenadas ContornoLeftFin;
};
