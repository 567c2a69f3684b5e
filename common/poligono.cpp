/*
 * Keeps an outline as vertices in double precision, each with a single-precision copy that the
 * picking functions use. Coordinates arrive from a BDL block, from setters chosen by name or from
 * another outline, and pass through one function that updates both forms. Measuring works on
 * coordinates taken relative to the first vertex; the crossing test and one of the two areas build
 * a temporary PoliArea for each call. The accessors by name ignore names they do not know and
 * leave the caller's value untouched.
 */
#include "common/poligono.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <utility>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/limite_mapa.h"
#include "common/mensajes_aerovia.h"
#include "common/poliarea_plana.h"
#include "common/texto_coordenada.h"
#include "common/valores_bdl.h"
#include "common/valores_no_tomados.h"
#include "platform/numeros.h"

namespace {

// Picking tolerances, in the same units as the vertices. The closing side has a much tighter one
// than the other sides.
constexpr float kVerticeCercano = 0.01F;
constexpr float kLadoVertical = 0.1F;
constexpr float kDistanciaLado = 0.08F;
constexpr float kDistanciaCierre = 0.003F;
constexpr float kHolguraY = 0.01F;

// A NaN fails both comparisons and so counts as outside.
bool EntreCeroYUno(float t) {
    return t >= 0.0F && t <= 1.0F;
}

}  // namespace

Poligono::Poligono(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoPoligono;
}

Poligono::~Poligono() = default;

// Discards the old vertices, including their visibility, and leaves n default ones; a negative n
// gives an empty outline.
void Poligono::Redimensionar(int n) {
    vertices_.assign(static_cast<std::size_t>(std::max(n, 0)), Vertice());
}

// Writes the exact and the single-precision forms together, since picking reads one and measuring
// the other. The index is not checked here, so callers must pass an existing one.
void Poligono::PonerVertice(std::size_t i, double x, double y) {
    Vertice& v = vertices_[i];
    v.x = x;
    v.y = y;
    v.punto = Point3(static_cast<float>(x), static_cast<float>(y), 0.0F);
}

void Poligono::PonerVerticeExacto(int indice, double x, double y) {
    if (Existe(indice)) {
        PonerVertice(static_cast<std::size_t>(indice), x, y);
    }
}

// The checks run from the most basic to the most specific: a vertex that could not be read, an
// empty outline, which is valid, numbers that are not finite, and last the map limits.
Poligono::Medidas Poligono::ComprobarMedidas() const {
    if (verticeIlegible_) {
        return Medidas::MalEscrita;
    }
    if (vertices_.empty()) {
        return Medidas::Validas;
    }
    const Vertice& primero = vertices_.front();
    double area = 0.0;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertice& a = vertices_[i];
        const Vertice& b = vertices_[(i + 1) % vertices_.size()];
        // The side length is tested as well because two finite coordinates can lie so far apart
        // that their difference overflows.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) ||
            !std::isfinite(std::hypot(b.x - a.x, b.y - a.y))) {
            return Medidas::NoFinitas;
        }
        // Twice the signed area, summed relative to the first vertex to keep the products small.
        // The square (10,10), (12,10), (12,12), (10,12) adds 0, 4, 4 and 0, and half of 8 is its
        // area of 4.
        area += (a.x - primero.x) * (b.y - primero.y) - (b.x - primero.x) * (a.y - primero.y);
    }
    // Finite sides can still have products or a sum that overflow.
    if (!std::isfinite(area)) {
        return Medidas::NoFinitas;
    }
    // Within the map an area always fits single precision; the test says what the model needs.
    const bool dentro =
        std::ranges::all_of(vertices_, [](const Vertice& v) { return DentroDelMapa(v.x, v.y); });
    return dentro && std::fabs(area) / 2.0 <= std::numeric_limits<float>::max()
               ? Medidas::Validas
               : Medidas::FueraDelMapa;
}

double Poligono::XVertice(int i) const {
    return Existe(i) ? vertices_[static_cast<std::size_t>(i)].x : 0.0;
}

double Poligono::YVertice(int i) const {
    return Existe(i) ? vertices_[static_cast<std::size_t>(i)].y : 0.0;
}

// An index outside the outline shows the message and still sets both outputs, to 0.
void Poligono::ObtenerVertice(int i, float& x, float& y) const {
    if (!Existe(i)) {
        MensajesAerovia().Mostrar("Se ha solicitado un vértice que no pertenece al poligono ",
                                  "Error");
    }
    x = XVertice(i);
    y = YVertice(i);
}

// Returns the first vertex within the tolerance, which need not be the nearest. The pointer refers
// to the stored vertex, so it is valid only until the vertices are resized. With no match, indice
// ends as -1.
const Point3* Poligono::BuscarVerticeCercano(float x, float y, int& indice) const {
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        indice = static_cast<int>(i);
        const float dx = x - vertices_[i].punto.x;
        const float dy = y - vertices_[i].punto.y;
        if (std::sqrt(dx * dx + dy * dy) <= kVerticeCercano) {
            return &vertices_[i].punto;
        }
    }
    indice = -1;
    return nullptr;
}

// Returns the lowest index of a side that the point touches, or -1. Side i runs from vertex i to
// the next one, and the last side returns to vertex 0.
int Poligono::ComprobarLados(float x, float y) const {
    const int n = NumeroVertices();
    if (n < 3) {
        return -1;
    }
    for (int lado = 0; lado < n; ++lado) {
        const Point3& a = vertices_[static_cast<std::size_t>(lado)].punto;
        const Point3& b = vertices_[static_cast<std::size_t>(lado + 1 == n ? 0 : lado + 1)].punto;
        // Nearly vertical sides are placed by their y, since dividing by such a small x difference
        // would be unstable. A side whose ends also share the same y is skipped, which avoids a
        // division by zero.
        if (std::fabs(a.x - b.x) < kLadoVertical) {
            if (a.y != b.y && std::fabs(x - a.x) <= kLadoVertical &&
                EntreCeroYUno((y - a.y) / (b.y - a.y))) {
                return lado;
            }
            continue;
        }
        const float longitud = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        // Distance to the infinite line: the cross product over the side length. For the side
        // (0,0) to (10,0) and the point (5,0.05) it is 0.5 / 10 = 0.05, a hit on an ordinary side
        // but a miss on the closing one.
        const float distancia =
            std::fabs((x - a.x) * (b.y - a.y) - (b.x - a.x) * (y - a.y)) / longitud;
        const float maxima = lado + 1 == n ? kDistanciaCierre : kDistanciaLado;
        // The line extends past both ends, so the point must also project within the side in x and
        // lie within its y range, with a small margin.
        if (distancia <= maxima && EntreCeroYUno((x - a.x) / (b.x - a.x)) &&
            y >= std::min(a.y, b.y) - kHolguraY && y <= std::max(a.y, b.y) + kHolguraY) {
            return lado;
        }
    }
    return -1;
}

void Poligono::ObtenerTextoPorReferencia(std::string_view nombre, std::string& texto) const {
    if (nombre == "Nombre") {
        texto = Nombre;
    } else if (nombre == "Numero puntos") {
        texto = std::to_string(NumeroVertices());
    }
}

void Poligono::ObtenerVectorLogico(std::string_view nombre, std::vector<bool>& valores) const {
    const bool visibles = nombre == "Visible";
    if (!visibles && nombre != "Lineas contorno") {
        return;
    }
    valores.clear();
    for (const Vertice& v : vertices_) {
        valores.push_back(visibles ? v.visible : v.lineaContorno);
    }
}

void Poligono::PonerValorTexto(std::string_view nombre, std::string_view texto) {
    if (nombre == "Numero puntos") {
        int n = 0;
        const std::string t(texto);
        plataforma::LeerEnteroC(t.c_str(), n);
        // Unlike Redimensionar, this keeps the vertices that remain and only adds or drops at the
        // end.
        vertices_.resize(static_cast<std::size_t>(std::max(n, 0)));
    } else if (nombre == "Tipo Linea DXF") {
        tiposLineaDxf_.emplace_back(texto);
    }
}

void Poligono::PonerLogicoIndexado(std::string_view nombre, int indice, bool valor) {
    if (nombre == "Visible" && Existe(indice)) {
        vertices_[static_cast<std::size_t>(indice)].visible = valor;
    }
}

void Poligono::PonerTextoValidado(std::string_view nombre, int indice, std::string_view texto) {
    if ((nombre == "X" || nombre == "Y") && Existe(indice)) {
        // The limits passed for a typed coordinate are one million either way, with 0 as the last
        // argument.
        PonerRealIndexado(nombre, indice, LeerRealValidado(texto, -1000000.0F, 1000000.0F, 0.0F));
        error = false;  // as a validated setter does: the next text is judged on its own
    }
}

void Poligono::PonerTipoLinea(std::string_view nombre, std::string_view texto, int indice) {
    // An index equal to the size is accepted and appends; the list is independent of the number of
    // vertices.
    if (nombre == "TipoLinea" && indice >= 0 && indice <= static_cast<int>(tiposLineaDxf_.size())) {
        tiposLineaDxf_.insert(tiposLineaDxf_.begin() + indice, std::string(texto));
    }
}

void Poligono::ObtenerVector(std::string_view nombre, std::vector<float>& valores) const {
    if (nombre != "Vertices") {
        return;
    }
    // The layout is three floats per vertex, so vertex 1 starts at position 3. The buffer only
    // grows, and the third float of each group is not written here.
    if (valores.size() < 3 * vertices_.size()) {
        valores.resize(3 * vertices_.size());
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        valores[3 * i] = vertices_[i].punto.x;
        valores[3 * i + 1] = vertices_[i].punto.y;
    }
}

void Poligono::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Numero puntos") {
        valor = NumeroVertices();
    } else if (nombre == "Contorno") {
        valor = contorno_;
    }
}

void Poligono::ObtenerPuntero(std::string_view nombre, void*& valor) const {
    if (nombre == "Enfriamiento") {
        // Its readers only read it.
        valor = const_cast<int*>(&enfriamiento_);
    }
}

void Poligono::PonerEntero(std::string_view nombre, int valor) {
    if (nombre == "nVertices") {
        Redimensionar(valor);
    } else if (nombre == "Contorno") {
        contorno_ = -1;
    }
}

// Replaces one coordinate and keeps the other at its exact value. The new one arrives as a float;
// PonerVerticeExacto is the way to store a full double.
void Poligono::PonerRealIndexado(std::string_view nombre, int indice, float valor) {
    if (!Existe(indice)) {
        return;
    }
    const auto i = static_cast<std::size_t>(indice);
    if (nombre == "X") {
        PonerVertice(i, valor, vertices_[i].y);
    } else if (nombre == "Y") {
        PonerVertice(i, vertices_[i].x, valor);
    }
}

void Poligono::LeerDeBDL(LeerBDL& lector) {
    const int n = std::max(lector.ContarVertices(), 0);
    Redimensionar(n);
    std::vector<VerticeBDLExacto> leidos(static_cast<std::size_t>(n));
    lector.LeerVertices(leidos, n);
    // Assigned on every read, so a bad vertex from an earlier block does not linger. While it is
    // set, ComprobarMedidas reports the outline as badly written.
    verticeIlegible_ = lector.Contenido() != nullptr
                           ? BuscarVerticeMalEscrito(*lector.Contenido(), lector.InicioVertices())
                           : std::nullopt;
    if (verticeIlegible_) {
        ValorNoTomado valor{ObjetoDelBloque(lector), verticeIlegible_->clave,
                            verticeIlegible_->texto};
        FicheroLog::Instancia().AnadirError(
            -1, valor.elemento + ": " + valor.clave + " = " + valor.valor + " " +
                    std::string(MotivoVerticeMalEscrito(verticeIlegible_->falta)) +
                    "; el contorno no se usa.");
        // The value is moved away here, so the log line that uses its fields has to come first.
        AnotarValorNoTomado(std::move(valor));
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        PonerVertice(i, leidos[i].x, leidos[i].y);
        vertices_[i].visible = true;
    }
    // A list shorter than the outline leaves the vertices it does not reach visible.
    std::vector<int> visibles;
    const int entradas = lector.LeerListaEnteros("VISIBLE", visibles);
    // Bounded by both counts, so surplus entries are ignored.
    for (int i = 0; i < std::min(entradas, n); ++i) {
        vertices_[static_cast<std::size_t>(i)].visible = visibles[static_cast<std::size_t>(i)] != 0;
    }
}

// Fewer than three vertices write nothing, not even the header.
void Poligono::EscribirBDL(std::ostream& salida) {
    if (NumeroVertices() < 3) {
        return;
    }
    salida << '"' << Nombre << "\" = POLYGON\n";
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // Vertex names count from 1, and the padding to two characters lines up V1 with V10.
        salida << "    V" << plataforma::FormatoC("%-2d", static_cast<int>(i + 1)) << "  =( "
               << TextoCoordenada(vertices_[i].x) << ", " << TextoCoordenada(vertices_[i].y)
               << " )\n";
    }
    salida << "    ..\n";
}

// Takes over the coordinates at full precision; visibility and contour flags return to their
// defaults. An object of another class changes nothing.
void Poligono::CopiarDe(const ObjetoBase& otro) {
    const auto* poligono = dynamic_cast<const Poligono*>(&otro);
    if (poligono == nullptr) {
        return;
    }
    int n = 0;
    poligono->ObtenerEntero("Numero puntos", n);
    Redimensionar(n);
    for (int i = 0; i < n; ++i) {
        PonerVertice(static_cast<std::size_t>(i), poligono->XVertice(i), poligono->YVertice(i));
    }
}

std::unique_ptr<PoliArea> Poligono::Preparado() const {
    // From the first vertex, so that an outline in site coordinates is measured to the millimetre.
    std::vector<Point3> puntos;
    const double x0 = vertices_.empty() ? 0.0 : vertices_.front().x;
    const double y0 = vertices_.empty() ? 0.0 : vertices_.front().y;
    for (const Vertice& v : vertices_) {
        // Subtracting in double before narrowing is what keeps the detail: near 4,500,000 a float
        // moves in steps of 0.5, while a small difference keeps its decimals.
        puntos.emplace_back(static_cast<float>(v.x - x0), static_cast<float>(v.y - y0), 0.0F);
    }
    auto poligono = PoliAreaDePuntos(puntos);
    // Its answer is not needed: a normal that it could not find leaves the area a plain fan
    // from vertex 0, and the crossing test works in plan.
    poligono->InicializarConReintento();
    return poligono;
}

// Gives 1 when the outline crosses itself and 0 otherwise, also for fewer than three vertices.
int Poligono::ComprobarPoligono() {
    if (NumeroVertices() < 3) {
        return 0;
    }
    return Preparado()->ComprobarAutointerseccion() ? 1 : 0;
}

double Poligono::AreaPorVertices() const {
    if (NumeroVertices() < 3) {
        return 0.0;
    }
    const double x0 = vertices_.front().x;
    const double y0 = vertices_.front().y;
    // Rounds each difference to float and widens it again, so the sum uses the same coordinates
    // that Preparado hands to PoliArea.
    const auto Relativo = [x0, y0](const Vertice& v) {
        return std::pair{static_cast<double>(static_cast<float>(v.x - x0)),
                         static_cast<double>(static_cast<float>(v.y - y0))};
    };
    double doble = 0.0;
    for (std::size_t i = 0, n = vertices_.size(); i < n; ++i) {
        const auto [xa, ya] = Relativo(vertices_[i]);
        const auto [xb, yb] = Relativo(vertices_[(i + 1) % n]);
        // For (0,0), (4,0), (4,3) the terms are 0, 12 and 0, giving an area of 6. The absolute
        // value makes the result independent of the direction of the outline.
        doble += xa * yb - xb * ya;
    }
    return std::fabs(doble) / 2.0;
}

// This area comes from PoliArea, not from the sum in AreaPorVertices, and each call prepares a new
// polygon.
float Poligono::ObtenerAreaPoligono() const {
    if (NumeroVertices() < 3) {
        return 0.0F;
    }
    return static_cast<float>(Preparado()->DameArea());
}
