/*
 * Orders stored values the way the engine does. Rank first separates NULL, numbers, text and
 * blobs. Within a rank, integers and floats compare by numeric value and text and blobs compare
 * byte by byte.
 */
#include "store/StoredValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Integer and Float share rank 1, so a mixed pair is compared by value, not by class.
int Rank(TStoredValue::TClass c)
{
    switch (c) {
    case TStoredValue::TClass::Null: return 0;
    case TStoredValue::TClass::Integer:
    case TStoredValue::TClass::Float: return 1;
    case TStoredValue::TClass::Text: return 2;
    case TStoredValue::TClass::Blob: return 3;
    }
    return 0;
}

template <class T> int Sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// An integer against a float without rounding the integer first: 2^53 + 1 is more than 2^53.0.
int CompareIntFloat(qint64 i, double r)
{
    if (std::isnan(r))
        return 1; // the engine stores NaN as NULL; never met in practice
    // Below -2^63 the float is smaller than every qint64.
    if (r < -9223372036854775808.0)
        return 1;
    // 2^63 and above exceed every qint64; below that the cast is in range.
    if (r >= 9223372036854775808.0)
        return -1;
    const qint64 whole = qint64(r);
    if (i != whole)
        return Sign(i, whole);
    // Example: i = 3, r = 3.5 gives whole 3 and -1; i = -2, r = -2.5 truncates to -2 and gives 1.
    return Sign(0.0, r - double(whole)); // i equals the whole part: the fraction decides
}

int CompareBytes(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n > 0 ? std::memcmp(a.constData(), b.constData(), std::size_t(n)) : 0;
    // On an equal prefix the shorter one sorts first: "ab" before "abc".
    return c != 0 ? (c < 0 ? -1 : 1) : Sign(a.size(), b.size());
}

} // namespace

int CompareStoredValues(const TStoredValue& a, const TStoredValue& b)
{
    using C = TStoredValue::TClass;
    const int ra = Rank(a.Class);
    const int rb = Rank(b.Class);
    if (ra != rb)
        return Sign(ra, rb);
    switch (a.Class) {
    case C::Null:
        return 0;
    case C::Integer:
        return b.Class == C::Integer ? Sign(a.Integer, b.Integer) : CompareIntFloat(a.Integer, b.Float);
    case C::Float:
        // Float against Integer swaps the arguments, so the sign is negated.
        return b.Class == C::Float ? Sign(a.Float, b.Float) : -CompareIntFloat(b.Integer, a.Float);
    case C::Text:
    case C::Blob:
        return CompareBytes(a.Bytes, b.Bytes);
    }
    return 0;
}
