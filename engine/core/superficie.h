#pragma once
// The surface interface of the engine's geometry: what the sky-direction grids and the building
// ask of an element's outline. PoliArea is its only implementation.

#include <memory>

#include "engine/core/geometria3.h"
#include "engine/core/rayo.h"

class PLinea;

// What a surface needs of the element it belongs to: its solar reflectance (0 unless the element
// says otherwise).
class PropietarioSuperficie {
  public:
    virtual ~PropietarioSuperficie() = default;
    virtual double Reflectancia() const { return 0.0; }
};

class Superficie {
  public:
    Superficie() = default;
    virtual ~Superficie() = default;
    Superficie(const Superficie&) = delete;
    Superficie& operator=(const Superficie&) = delete;

    virtual bool IntersecarRayo(const Rayo& /*rayo*/, Point3& /*impacto*/, double& /*distancia*/) {
        return false;
    }
    virtual bool Inicializar() { return false; }
    virtual void PasarAGlobal(Vector3& /*global*/, const Vector3& /*local*/) const {}
    virtual void DameNormal(Vector3& /*normal*/) const {}
    virtual std::unique_ptr<Vector3> CrearVectorGlobal(const Vector3& /*local*/) const {
        return nullptr;
    }
    virtual std::unique_ptr<Vector3> CrearNormal() const { return nullptr; }
    virtual std::unique_ptr<Point3> CrearPuntoCelda(int /*j*/, int /*nj*/, int /*i*/,
                                                    int /*ni*/) const {
        return nullptr;
    }
    virtual void CalcularDivisiones(double /*celdas*/, int& /*nu*/, int& /*nv*/) const {}
    virtual bool DamePuntoCelda(Point3& /*punto*/, int /*j*/, int /*nj*/, int /*i*/,
                                int /*ni*/) const {
        return false;
    }
    virtual double DameArea() const = 0;
    virtual void DameCentro(Point3& /*centro*/) const {}
    virtual PLinea* DameContorno(int /*k*/) const { return nullptr; }

    // The element the surface belongs to; observed, not owned.
    const PropietarioSuperficie* Propietario = nullptr;
};
