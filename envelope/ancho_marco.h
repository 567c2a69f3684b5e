#pragma once
// The width of a uniform frame that covers a given share of an opening.

// The width f for which a frame of that width round an opening of width W and height H covers
// p percent of it: the smaller root of 4f^2 - 2(W + H)f + pHW/100 = 0. A percentage outside
// 0 to 100 is held at the nearer bound (beyond 100 the root is not real); an opening without
// width and height has no frame.
float AnchoMarcoUniforme(float anchura, float altura, float porcentaje);
