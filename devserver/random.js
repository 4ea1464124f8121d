/** Repeatable randomness for quests, gifts and neighbours. Tokens and codes never come from here. */
export class Random {
  #state;

  constructor(seed) {
    this.#state = seed >>> 0;
  }

  /** A number in [0, 1). */
  next() {
    this.#state = (this.#state + 0x9e3779b9) >>> 0;
    let mixed = Math.imul(this.#state ^ (this.#state >>> 16), 0x21f0aaad);
    mixed = Math.imul(mixed ^ (mixed >>> 15), 0x735a2d97);
    return ((mixed ^ (mixed >>> 15)) >>> 0) / 2 ** 32;
  }

  between(min, max) {
    return min + Math.floor(this.next() * (max - min + 1));
  }

  pick(list) {
    return list[this.between(0, list.length - 1)];
  }

  /** Up to `count` different elements in random order. */
  sample(list, count) {
    const rest = [...list];
    const draw = () => rest.splice(this.between(0, rest.length - 1), 1)[0];
    return Array.from({ length: Math.min(count, rest.length) }, draw);
  }
}
