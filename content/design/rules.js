// Formulas that keep the economy in proportion, so that the tables state only what is particular to each thing.

export const MINUTE = 60;
export const HOUR = 60 * MINUTE;
export const DAY = 24 * HOUR;

/** The list [f(1), f(2), … f(count)]. */
export const sequence = (count, f) => Array.from({ length: count }, (_, index) => f(index + 1));

/** Rounds to two significant digits, the way a shopkeeper would. */
export const tidy = (amount) => Math.round(Number(amount.toPrecision(2)));

/** Rainbow that ends a whole wait at once: 1 for five minutes, 4 for an hour, 17 for a day. */
export const skipPrice = (seconds) => Math.max(1, Math.ceil(Math.sqrt(seconds / (5 * MINUTE))));

/** Coins that a wait adds to the worth of what comes out of it. */
export const worthOfTime = (seconds) => 2 * Math.sqrt(seconds / MINUTE);

/** Prices of the first, second, … copy of a thing. The last one holds for all further copies. */
export const risingPrices = (first, count, growth) => sequence(count, (n) => tidy(first * growth ** (n - 1)));

/**
 * Gives each row of a table its `serverId`, counting from `first`. Saved farms hold these numbers, so new rows go at
 * the end of their table.
 */
export const numbered = (first, rows) => rows.map((row, index) => ({ ...row, serverId: first + index }));
