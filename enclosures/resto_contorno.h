#pragma once
// What is left of a space's plan as the spaces of the floor above or below are taken away from
// it one by one, each through the clipper, exactly as taking every one of them away would leave it.
//
// Taking away a region whose box is apart from the space's changes nothing but the form of the
// rest: the clipper hands it back in a form that depends on the rest alone, the form a pass with
// nothing to take away gives too. Such regions cost no clipper time of their own: when the rest
// is worked out, it goes through as many of those passes as there were, or fewer once a pass
// leaves it as it was. The rest is worked out when asked for, so that a rectangle that holds the
// space's box, wherever it comes, leaves it empty with no clipper work at all.

#include <memory>
#include <vector>

#include "enclosures/caja_rejilla.h"
#include "platform/regiones.h"

class RestoContorno {
  public:
    // The space's outline, which must outlive this object.
    explicit RestoContorno(const plataforma::RegionPlano& contorno);

    // The box of the space's outline.
    const CajaRejilla& Caja() const { return caja_; }
    // Takes the region, whose box is given, away from the rest; the region must outlive the
    // next call to Region().
    void Quitar(const plataforma::RegionPlano& otra, const CajaRejilla& suya);
    // Takes away `n` regions known to be apart from the space's box without looking at them.
    void QuitarApartadas(int n) { pasadas_ += n > 0 ? n : 0; }
    // The rest: the space's outline while nothing was taken away; empty when nothing is left.
    const plataforma::RegionPlano& Region();
    // Only regions apart from the space were taken away: the rest is the whole outline, in the
    // clipper's form.
    bool SoloApartadas() const { return pendientes_.empty() && !cubierto_ && !quitada_; }

  private:
    struct Pendiente {
        const plataforma::RegionPlano* region = nullptr;
        int apartadasAntes = 0;
    };

    void PonerEnForma();
    const plataforma::RegionPlano& Actual() const { return resto_ ? *resto_ : contorno_; }

    const plataforma::RegionPlano& contorno_;
    CajaRejilla caja_;
    std::unique_ptr<plataforma::RegionPlano> resto_;  // null while it is still the outline
    std::vector<Pendiente> pendientes_;               // not yet taken away, in order
    bool cubierto_ = false;                           // nothing is left, whatever comes
    bool quitada_ = false;                            // a region not apart went through
    int pasadas_ = 0;       // regions apart taken away since the last region pending or worked
    bool estable_ = false;  // a pass leaves the rest as it is
};
