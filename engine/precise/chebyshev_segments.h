// Smooth quantities of time kept as Chebyshev segments: a costly function of
// the TT day (a series, a frame of date, the Moon) evaluated at the nodes of
// a segment once, then read anywhere inside it, value and rate, by Clenshaw's
// sums. Segments start at multiples of their length from J2000, so the same
// day always reads the same segment, whatever was asked before.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orr::precise {

// N numbers fitted by a polynomial of degree Nodes − 1 over `days` days.
template <std::size_t N, std::size_t Nodes>
struct ChebyshevSegment {
    using Values = std::array<double, N>;
    double first = std::numeric_limits<double>::quiet_NaN();  // never matches until fitted
    double days = 1;
    std::array<Values, Nodes> coefficients{};

    // Node j of [first, first + days].
    static double node(double first, double days, std::size_t j) {
        constexpr double pi = 3.14159265358979323846;
        const double x = std::cos(pi * (static_cast<double>(j) + 0.5) / Nodes);
        return first + (x + 1) / 2 * days;
    }

    // Fitted at the Chebyshev nodes of [first, first + days].
    template <class Function>
    static ChebyshevSegment fit(Function&& function, double first, double days) {
        std::array<Values, Nodes> values{};
        for (std::size_t j = 0; j < Nodes; ++j) values[j] = function(node(first, days, j));
        return fromNodes(values, first, days);
    }

    // Fitted to the values at the nodes, in the order of `node`.
    static ChebyshevSegment fromNodes(const std::array<Values, Nodes>& values, double first, double days) {
        constexpr double pi = 3.14159265358979323846;
        ChebyshevSegment s;
        s.first = first;
        s.days = days;
        for (std::size_t k = 0; k < Nodes; ++k) {
            Values sum{};
            for (std::size_t j = 0; j < Nodes; ++j) {
                const double c = std::cos(pi * static_cast<double>(k) * (static_cast<double>(j) + 0.5) / Nodes);
                for (std::size_t i = 0; i < N; ++i) sum[i] += c * values[j][i];
            }
            const double scale = (k == 0 ? 1.0 : 2.0) / Nodes;
            for (std::size_t i = 0; i < N; ++i) s.coefficients[k][i] = scale * sum[i];
        }
        return s;
    }

    // The values at a day inside the segment.
    Values at(double day) const {
        const double x = 2 * (day - first) / days - 1;
        Values b1{}, b2{};
        for (std::size_t k = Nodes - 1; k >= 1; --k)
            for (std::size_t i = 0; i < N; ++i) {
                const double b0 = 2 * x * b1[i] - b2[i] + coefficients[k][i];
                b2[i] = b1[i], b1[i] = b0;
            }
        Values out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = x * b1[i] - b2[i] + coefficients[0][i];
        return out;
    }

    // The values and their rates per day.
    struct ValuesAndRates {
        Values values, rates;
    };
    ValuesAndRates withRates(double day) const {
        const double x = 2 * (day - first) / days - 1;
        Values b1{}, b2{}, d1{}, d2{};
        for (std::size_t k = Nodes - 1; k >= 1; --k)
            for (std::size_t i = 0; i < N; ++i) {
                const double b0 = 2 * x * b1[i] - b2[i] + coefficients[k][i];
                const double d0 = 2 * x * d1[i] - d2[i] + 2 * b1[i];
                b2[i] = b1[i], b1[i] = b0, d2[i] = d1[i], d1[i] = d0;
            }
        ValuesAndRates out{};
        for (std::size_t i = 0; i < N; ++i) {
            out.values[i] = x * b1[i] - b2[i] + coefficients[0][i];
            out.rates[i] = (2 / days) * (x * d1[i] - d2[i] + b1[i]);
        }
        return out;
    }
};

// A few segments of one quantity kept (per thread, by the caller), the oldest
// replaced first. `segmentOf` gives the segment holding a finite day within
// `reach` days of J2000; the caller answers other days from the function itself.
template <std::size_t N, std::size_t Nodes, std::size_t Kept>
class ChebyshevCache {
public:
    using Segment = ChebyshevSegment<N, Nodes>;
    static constexpr double j2000 = 2451545.0;

    explicit ChebyshevCache(double segmentDays) : days_(segmentDays) {}

    static bool reaches(double day, double reach) { return std::fabs(day - j2000) < reach; }  // false for NaN

    template <class Function>
    const Segment& segmentOf(double day, Function&& function) {
        const double first = j2000 + std::floor((day - j2000) / days_) * days_;
        for (const Segment& s : kept_)
            if (s.first == first) return s;
        Segment& slot = kept_[next_];
        next_ = (next_ + 1) % Kept;
        slot = Segment::fit(function, first, days_);
        return slot;
    }

private:
    double days_;
    std::array<Segment, Kept> kept_{};
    std::size_t next_ = 0;
};

}  // namespace orr::precise
