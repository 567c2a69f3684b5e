#pragma once
// An object that owns an ordered list of children: the building, floors, spaces, walls, windows,
// drawings, the project defaults and every library. It adds, removes, counts, indexes and finds
// its children by name, fills the program's lists with filtered child names, and creates children
// by kind code with unique default names.
//
// Destroying any container (of any class) deletes its children and restarts the default-name
// numbering of every kind at 1 for the whole program.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/indice_hijos.h"
#include "common/objeto_base.h"

class Contenedor : public ObjetoBase {
  public:
    explicit Contenedor(std::string nombre);
    // Deletes the children in index order, then resets the name counters.
    ~Contenedor() override;

    // A container accepts any name.
    bool NombreValido(std::string_view nombre) const override;

    // --- Children ----------------------------------------------------------------------------
    // Appends the child and becomes its parent; no check for duplicates or names.
    void AnadirHijo(std::unique_ptr<ObjetoBase> hijo) override;
    // Takes the first occurrence out, closing the gap, clears its parent and hands it to the
    // caller. An object that is not a child (or null) gives nothing back and changes nothing.
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* hijo) override;
    int NumeroHijos() const override;
    ObjetoBase* ObtenerHijo(int indice) const override;
    // The container itself when its own name matches, else the first direct child that does.
    ObjetoBase* BuscarPorNombre(std::string_view nombre) override;
    ObjetoBase* BuscarPorNombreCompleto(std::string_view nombre) override;
    // The first direct child of that name; null when none has it.
    ObjetoBase* BuscarHijo(std::string_view nombre) const;
    // Every direct child of that name, in child order, and how many there are.
    std::vector<ObjetoBase*> BuscarHijos(std::string_view nombre) const;
    std::size_t ContarHijos(std::string_view nombre) const;
    // A child renamed is found by its new name, and keeps its place among the children.
    void HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) override;

    // --- Lists of child names ----------------------------------------------------------------
    // Each appends to the caller's lists, in child order, at most once per child; none clears a
    // list. A criterion is a display name read from each child (`t` below, as text):
    // - "Vigencia": a list property of year bands, matched against the value;
    // - "Zona": a climate-zone text;
    // - any other: `t` equals the value.
    virtual void ListarNombres(ListaTextos& lista) const;
    virtual void ListarNombresPorAtributo(ListaTextos& lista, std::string_view valor) const;
    virtual void ListarNombresDeGrupo(std::string_view grupo, ListaTextos& lista) const;
    // "Vigencia": an entry holds the value; "Zona": the value occurs in `t`. No group filter.
    virtual void ListarNombresVigentes(std::string_view criterio, std::string_view valor,
                                       ListaTextos& lista) const;
    // "Vigencia": an entry holds the value; "Zona": `t` occurs in the value.
    virtual void ListarNombresVigentesDeGrupo(std::string_view criterio, std::string_view valor,
                                              std::string_view grupo, ListaTextos& lista) const;
    // As ListarNombresVigentesDeGrupo; with "Vigencia" the `Imagen` goes to lista1 and the name
    // to lista2, otherwise the name to lista1.
    virtual void ListarNombresPorZonaYVigencia(std::string_view criterio, std::string_view valor,
                                               std::string_view grupo, ListaTextos& lista1,
                                               ListaTextos& lista2) const;
    // "Vigencia": an entry equals the value and the "Tipo edificio" list holds the building type
    // (both ignoring case); lists as ListarNombresPorZonaYVigencia.
    virtual void ListarNombresPorZonaVigenciaYEdificio(
        std::string_view criterio, std::string_view valor, std::string_view grupo,
        std::string_view tipoEdificio, ListaTextos& lista1, ListaTextos& lista2) const;
    // Groups (and full names) not yet in the list, ignoring case.
    virtual void ListarGrupos(ListaTextos& lista) const;
    virtual void ListarNombresCompletosDistintos(ListaTextos& lista) const;
    virtual void ListarNombresCompletosDeGrupo(std::string_view grupo, ListaTextos& lista) const;
    // The same filters as the members above, listing `NombreCompleto` in place of `Nombre`.
    virtual void ListarNombresCompletosPorZonaYVigencia(std::string_view criterio,
                                                        std::string_view valor,
                                                        std::string_view grupo, ListaTextos& lista1,
                                                        ListaTextos& lista2) const;
    virtual void ListarNombresCompletosPorZonaVigenciaYEdificio(
        std::string_view criterio, std::string_view valor, std::string_view grupo,
        std::string_view tipoEdificio, ListaTextos& lista1, ListaTextos& lista2) const;
    // "Vigencia": an entry equals the value (ignoring case); "Zona": `t` occurs in the value.
    virtual void ListarNombresCompletosDeGrupoVigentes(std::string_view criterio,
                                                       std::string_view valor,
                                                       std::string_view grupo,
                                                       ListaTextos& lista) const;

    // --- Free names and the factory ----------------------------------------------------------
    // Own name + "_" + the general counter, advanced until the name is free; creates nothing.
    virtual std::string SiguienteNombreLibre();
    // Creates a child of the kind under a name unique among this container and its children
    // (the name as given, or numbered when asked or taken) and returns that name; a kind with no
    // registered class creates nothing but still returns the name.
    virtual std::string CrearHijo(std::string_view nombre, int tipo);
    // The base (own name when empty), numbered "000" from the general counter while taken.
    virtual std::string NombreLibreNumerado(std::string_view base);
    virtual std::string CrearHijoConNombre(std::string_view nombre, int tipo, bool numerar);
    virtual void AnadirDescripcion(ListaTextos& lineas) const;

    // The prefix and the next number of the kind's counter under its pattern; empty (and no
    // counter touched) for a kind without a pattern.
    static std::string NombrePorDefecto(std::string_view prefijo, int tipo);
    // The prefix and the next number of the general counter, "000".
    static std::string NombreNumerado(std::string_view prefijo);

  protected:
    // What a class that files its children by more than their name keeps current with.
    virtual void HijoAnadido(ObjetoBase& hijo);
    virtual void HijoQuitado(ObjetoBase& hijo);

  private:
    // The first number from `desde` whose name under the kind's pattern is free, the kind's
    // counter left at it.
    std::string PrimerNumeroLibre(const std::string& base, int tipo, int desde);
    // A name no child holds any more may be free again.
    void OlvidarNumero(std::string_view nombre);

    // For a base and a kind numbered here, every number from 1 to `hasta` is a child's name.
    // Once the counters restart, the search for a free number starts past them instead of
    // walking every number given in this container again.
    struct NumerosTomados {
        std::string base;
        int tipo = 0;
        int hasta = 0;
    };

    std::vector<std::unique_ptr<ObjetoBase>> hijos;
    mutable IndiceHijos porNombre_;
    std::vector<NumerosTomados> tomados_;
};
