#pragma once
// Clamping and rounding of the engine. A fraction of exactly one half rounds toward zero.

namespace motor {

// v below min becomes min; then v above max becomes max (so max wins when min > max).
void Acotar(float& v, float minimo, float maximo);

// Truncates toward zero, then adds 1 for a fraction above 0.5 or subtracts 1 for one below -0.5:
// 2.5 gives 2, -2.5 gives -2, 2.51 gives 3. Values beyond the int range give its nearest bound;
// NaN gives 0.
int RedondearEntero(float x);

// x rounded to n decimals: RedondearEntero(x * 10^n) / 10^n in 32-bit floats
// (Redondear(0.125, 2) is 0.12, Redondear(0.126, 2) is 0.13).
float Redondear(float x, int decimales);

}  // namespace motor
