#pragma once

#include <vector>

// An exact number held as a sum of doubles (a nonoverlapping expansion, smallest
// first): sums, differences and products of doubles come out without rounding, as long
// as nothing overflows or falls below double's smallest subnormal. The page has no
// GMP; its exact orientation test (exact_orientation_page.cpp) works in these instead,
// on float coordinates, whose products and their errors stay far inside double's range.
class ExactSum {
 public:
  ExactSum(double v = 0) { add(v); }

  friend ExactSum operator+(const ExactSum& a, const ExactSum& b) {
    ExactSum sum = a;
    for (double t : b.terms_) {
      sum.add(t);
    }
    return sum;
  }

  friend ExactSum operator-(const ExactSum& a, const ExactSum& b) {
    ExactSum difference = a;
    for (double t : b.terms_) {
      difference.add(-t);
    }
    return difference;
  }

  friend ExactSum operator*(const ExactSum& a, const ExactSum& b) {
    ExactSum product;
    for (double s : a.terms_) {
      for (double t : b.terms_) {
        double error;
        const double p = twoProduct(s, t, error);
        product.add(error);
        product.add(p);
      }
    }
    return product;
  }

  // -1, 0 or +1: the sign of the largest term, which outweighs all the others.
  friend int sgn(const ExactSum& a) {
    for (auto t = a.terms_.rbegin(); t != a.terms_.rend(); ++t) {
      if (*t != 0) {
        return *t > 0 ? 1 : -1;
      }
    }
    return 0;
  }

 private:
  // a + b = sum + error exactly (Knuth's two-sum).
  static double twoSum(double a, double b, double& error) {
    const double sum = a + b;
    const double bVirtual = sum - a;
    const double aVirtual = sum - bVirtual;
    error = (a - aVirtual) + (b - bVirtual);
    return sum;
  }

  // Dekker's split into two halves of 26 bits each.
  static void split(double a, double& high, double& low) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    high = c - (c - a);
    low = a - high;
  }

  // a * b = product + error exactly (Dekker's two-product).
  static double twoProduct(double a, double b, double& error) {
    const double product = a * b;
    double aHigh, aLow, bHigh, bLow;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    error = aLow * bLow - (((product - aHigh * bHigh) - aLow * bHigh) - aHigh * bLow);
    return product;
  }

  // Shewchuk's grow-expansion: the terms stay nonoverlapping and in increasing order.
  void add(double b) {
    double carry = b;
    std::vector<double> grown;
    grown.reserve(terms_.size() + 1);
    for (double t : terms_) {
      double error;
      carry = twoSum(carry, t, error);
      if (error != 0) {
        grown.push_back(error);
      }
    }
    if (carry != 0) {
      grown.push_back(carry);
    }
    terms_.swap(grown);
  }

  std::vector<double> terms_;
};
