import { check } from '../input.js';

export const MINUTE = 60;
export const HOUR = 60 * MINUTE;
export const DAY = 24 * HOUR;

/** How many seconds the client's clock may be off before a wait it calls over is refused. */
export const LEEWAY = 5;

// Days turn at midnight in Tehran.
const ZONE_OFFSET = 3.5 * HOUR;

export const dayOf = (time) => Math.floor((time + ZONE_OFFSET) / DAY);
export const endOfDay = (time) => (dayOf(time) + 1) * DAY - ZONE_OFFSET;
export const isOver = (end, time) => time + LEEWAY >= end;

export function requireOver(end, time) {
  check(isOver(end, time), 'not_ready');
}

/** When an action happened: the client's word, as long as it lies within the present session. */
export function actionTime({ player, now }, clientTime) {
  return Math.min(Math.max(clientTime, player.loginTime - LEEWAY), now + LEEWAY);
}

/** The rainbow price of ending a wait now. Single precision, division first, exactly as the client computes it. */
export function skipPrice(remaining, duration, fullPrice) {
  if (remaining <= 0 || duration <= 0) return 0;
  return Math.ceil(Math.fround(Math.fround(Math.min(remaining / duration, 1)) * fullPrice));
}
