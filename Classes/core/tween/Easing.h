#pragma once

namespace tween {

/// A family of easing curves. Each operation gives the value at time `t` of a move from `b` to `b + c` that lasts `d`.
/// A family only says how it rises from 0 to 1; easing out is that rise mirrored, and easing in and out joins the two.
class Easing
{
public:
    virtual ~Easing() = default;

    float easeIn(float t, float b, float c, float d) const;
    float easeOut(float t, float b, float c, float d) const;
    float easeInOut(float t, float b, float c, float d) const;

private:
    virtual double rise(double progress) const = 0;
    /// The rise of each half of `easeInOut`.
    virtual double halfRise(double progress) const { return rise(progress); }
};

class Linear : public Easing
{
public:
    float easeNone(float t, float b, float c, float d) const { return easeIn(t, b, c, d); }

private:
    double rise(double progress) const override;
};

class Sine : public Easing
{
    double rise(double progress) const override;
};

class Quint : public Easing
{
    double rise(double progress) const override;
};

class Quart : public Easing
{
    double rise(double progress) const override;
};

class Quad : public Easing
{
    double rise(double progress) const override;
};

class Expo : public Easing
{
    double rise(double progress) const override;
};

class Elastic : public Easing
{
    double rise(double progress) const override;
    double halfRise(double progress) const override;
};

class Cubic : public Easing
{
    double rise(double progress) const override;
};

class Circ : public Easing
{
    double rise(double progress) const override;
};

class Bounce : public Easing
{
    double rise(double progress) const override;
};

class Back : public Easing
{
    double rise(double progress) const override;
    double halfRise(double progress) const override;
};

/// The shared instance for a `Transition`; null for any other number.
const Easing* easingOf(int transition);

} // namespace tween
