#pragma once

#include "comp/noktrarules/values/basic/QIMRationalNumber.h"

namespace noktrarules_27_0::BedingungsOperatorHelper {

/// One way of folding numbers into one.
class Combiner {
public:
    /// The fold so far with `wert` taken in. Before the first value the fold is 0.
    virtual QIMRationalNumber combine(const QIMRationalNumber& bisher, const QIMRationalNumber& wert,
                                      bool erster) const = 0;

    /// Where the values that are still missing could move the result.
    virtual bool kannGroesserWerden() const = 0;
    virtual bool kannKleinerWerden() const = 0;

    virtual ~Combiner() = default;
};

class MaxWertCombiner final : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& bisher, const QIMRationalNumber& wert,
                              bool erster) const override {
        return erster ? wert : bisher.max(wert);
    }
    bool kannGroesserWerden() const override { return true; }
    bool kannKleinerWerden() const override { return false; }
};

class MinWertCombiner final : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& bisher, const QIMRationalNumber& wert,
                              bool erster) const override {
        return erster ? wert : bisher.min(wert);
    }
    bool kannGroesserWerden() const override { return false; }
    bool kannKleinerWerden() const override { return true; }
};

class SummeCombiner final : public Combiner {
public:
    QIMRationalNumber combine(const QIMRationalNumber& bisher, const QIMRationalNumber& wert,
                              bool /*erster*/) const override {
        return bisher + wert;
    }
    bool kannGroesserWerden() const override { return true; }
    bool kannKleinerWerden() const override { return true; }
};

}  // namespace noktrarules_27_0::BedingungsOperatorHelper
