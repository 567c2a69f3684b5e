/*
 * Measures a closed contour in 3D and tests whether a point lies in it, with a caller-supplied
 * normal giving angles and areas their sign. The constructor fixes the number of slots, PonerNodo
 * fills them, and the measures ask Completo first because they dereference the nodes. Malformed
 * contours and allocation failures go through two functions that read the variant: Termadex stops
 * the run, while Aerovia gets a neutral answer, or exit code 1 when memory runs out.
 */
#include "engine/core/plinea.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "engine/core/error_fatal.h"

std::string MensajePoligono(std::string_view texto, const std::string& elemento) {
    std::string mensaje(texto);
    if (!elemento.empty()) {
        mensaje += " en el contorno de " + elemento;
    }
    return mensaje;
}

bool FallaGeometrica(VariantePoligono variante, const std::string& elemento) {
    if (variante == VariantePoligono::Termadex) {
        Fatal(MensajePoligono("Error", elemento));
    }
    return false;
}

void FaltaMemoriaPoligono(VariantePoligono variante, const char* mensaje) {
    if (variante == VariantePoligono::Termadex) {
        Fatal(mensaje);
    }
    // The interactive program prints the text and ends with exit code 1.
    std::printf("%s\n", mensaje);
    std::fflush(stdout);
    throw ErrorFatal(mensaje, 1);
}

PLinea::PLinea(int numNodos, VariantePoligono variante) : variante_(variante) {
    // Tested before the cast: -1 would become a huge std::size_t, and resize would then throw
    // std::length_error, which the catch below does not take.
    if (numNodos < 0) {
        FaltaMemoriaPoligono(variante_, "No hay memoria para el objeto PLINEA");
    }
    try {
        nodos_.resize(static_cast<std::size_t>(numNodos));
    } catch (const std::bad_alloc&) {
        FaltaMemoriaPoligono(variante_, "No hay memoria para el objeto PLINEA");
    }
}

Point3* PLinea::Nodo(int i) const {
    if (i < 0 || i >= NumeroNodos()) {
        return nullptr;
    }
    return nodos_[static_cast<std::size_t>(i)].get();
}

void PLinea::PonerNodo(int i, std::unique_ptr<Point3> nodo) {
    if (i < 0 || i >= NumeroNodos()) {
        throw std::out_of_range("PLinea::PonerNodo");
    }
    nodos_[static_cast<std::size_t>(i)] = std::move(nodo);
}

bool PLinea::Completo() const {
    return std::all_of(nodos_.begin(), nodos_.end(), [](const auto& p) { return p != nullptr; });
}

bool PLinea::PuntoEnContorno(const Point3& p, const Vector3& normal) const {
    if (!Completo()) {
        return FallaGeometrica(variante_, elemento_);
    }
    for (const auto& nodo : nodos_) {
        if (PuntosIguales(*nodo, p)) {
            return true;
        }
    }
    const int n = NumeroNodos();
    double suma = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        Vec3d a = Diferencia(*nodos_[i], p);
        Vec3d b = Diferencia(*nodos_[j], p);
        const double la = Norma(a);
        const double lb = Norma(b);
        if (la <= 1e-10 || lb <= 1e-10) {
            // p sits on a node: the interactive program counts it inside.
            return !FallaGeometrica(variante_, elemento_);
        }
        a = {a.x / la, a.y / la, a.z / la};
        b = {b.x / lb, b.y / lb, b.z / lb};
        const Vec3d c = Cruz(a, b);
        const double d = Punto(a, b);
        // Opposite directions to the two ends, with the cross product near zero and the dot
        // product negative, mean p lies between them.
        if (Norma(c) < 1e-10 && d < 0.0) {
            return true;  // on the edge
        }
        const double cn = Punto(c, normal);
        const double signo = cn > 0.0 ? 1.0 : (cn < 0.0 ? -1.0 : 0.0);
        // Rounding can leave d just above 1, where acos would give NaN.
        suma += signo * std::acos(std::clamp(d, -1.0, 1.0));
    }
    // Around an inside point the angles add up to a full turn, 2π or -2π by the contour's
    // direction; outside they cancel. The centre of a square gives four times π/2, about 6.28.
    return !(suma > -0.1 && suma < 0.1);
}

double PLinea::AreaContorno(const Vector3& normal) const {
    const int n = NumeroNodos();
    if (n <= 2 || !Completo()) {
        FallaGeometrica(variante_, elemento_);
        return 0.0;
    }
    const Point3& p0 = *nodos_[0];
    double area = 0.0;
    // Fan of triangles from node 0: a square takes (0, 1, 2) and (0, 2, 3). Triangles turned
    // against the normal subtract, which keeps concave contours right.
    for (int i = 1; i <= n - 2; ++i) {
        const Vec3d t = Cruz(Diferencia(*nodos_[i], p0), Diferencia(*nodos_[i + 1], p0));
        const double mitad = Norma(t) / 2.0;
        area += Punto(t, normal) >= 0.0 ? mitad : -mitad;
    }
    return area;
}

double PLinea::LongitudContorno() const {
    const int n = NumeroNodos();
    if (n <= 2 || !Completo()) {
        FallaGeometrica(variante_, elemento_);
        return 0.0;
    }
    double longitud = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1 == n) ? 0 : i + 1;
        longitud += Norma(Diferencia(*nodos_[j], *nodos_[i]));
    }
    return longitud;
}
