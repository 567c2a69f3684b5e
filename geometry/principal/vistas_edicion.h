#pragma once
// The edit views that the geometry window opens. Each shows one element's dialog modally, writes
// the accepted values into the model and records the change itself; the window then refreshes
// what the edit may have changed. The application implements them; tests record the requests.

class Edificio;
class Espacio;
class Muro;
class Planta;

class VistasEdicion {
public:
    virtual ~VistasEdicion() = default;

    virtual void EditarEdificio(Edificio& edificio) = 0;  // VistaEdificio
    virtual void EditarPlanta(Planta& planta) = 0;        // VistaEditarPlanta
    virtual void EditarEspacio(Espacio& espacio) = 0;     // VistaEspacio
    virtual void EditarMuro(Muro& muro) = 0;              // VistaMuro, for walls of every kind and roofs
};
