import { randomInt } from 'node:crypto';
import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import { earn, pay } from '../rules/resources.js';
import { HOUR } from '../rules/time.js';
import { hash } from '../store.js';

const MAX_NAME_LENGTH = 40;
const CODE_LIFETIME = HOUR;

const GIFT_CODES = new Map([
  ['NOWRUZ', { currency: 'rainbow', amount: 25 }],
  ['BARAKAT', { currency: 'coin', amount: 1000 }],
  ['SANG', { currency: 'stone', amount: 5 }],
  ['AHAN', { currency: 'iron', amount: 5 }],
  ['YALDA', { currency: 'gold', amount: 5, expired: true }],
]);
export const validGiftCodes = [...GIFT_CODES].filter(([, gift]) => !gift.expired).map(([code]) => code);
const GiftCodeStatus = { accepted: 0, wrong: 1, used: 2 };
// Unlike everywhere else, stone comes before iron here.
const GIFT_CURRENCY_CODES = { gold: 1, stone: 2, iron: 3, rainbow: 4, coin: 5, reputation: 6 };

function readEmail(body) {
  const email = body.text('Email').trim().toLowerCase();
  check(/^[^\s@]+@[^\s@]+$/.test(email), 'invalid_Email');
  return email;
}

/** Mails a fresh code and returns what is kept to recognise it. */
function mailCode({ mail, now }, to, subject, digits) {
  const code = String(randomInt(10 ** (digits - 1), 10 ** digits));
  mail({ to, subject, code });
  return { codeHash: hash(code), expireTime: now + CODE_LIFETIME };
}

const matches = (kept, code, now) => kept?.codeHash === hash(code.trim()) && now < kept.expireTime;
const ownerOfEmail = (store, email) => store.players.all().find((player) => player.email === email);

function ownDeviceId({ device }, body) {
  const deviceId = body.text('UdId');
  check(hash(deviceId) === device, 'foreign_device', 403);
  return deviceId;
}

export const account = {
  set_nickname({ store, player }, body) {
    const name = body.text('Nickname', MAX_NAME_LENGTH);
    check(name.trim(), 'invalid_Nickname');
    check(!store.players.all().some((other) => other !== player && other.name === name), 'nickname_is_taken');
    if (player.name !== '') pay(player, { rainbow: catalogue.rules.changeNicknameCost });
    player.name = name;
  },

  set_email(context, body) {
    const { store, player } = context;
    const email = readEmail(body);
    check(player.email === null, 'email_is_verified');
    check(!ownerOfEmail(store, email), 'email_is_taken');
    player.pendingEmail = { email, ...mailCode(context, email, 'verification', 5) };
  },

  email_verification({ store, player, now }, body) {
    check(matches(player.pendingEmail, body.text('code'), now), 'code_is_wrong');
    check(!ownerOfEmail(store, player.pendingEmail.email), 'email_is_taken');
    Object.assign(player, { email: player.pendingEmail.email, pendingEmail: null });
    earn(player, { rainbow: catalogue.rules.emailVerificationRainbowReward });
  },

  get_migration_code(context, body) {
    const owner = check(ownerOfEmail(context.store, readEmail(body)), 'email_not_found');
    owner.migration = mailCode(context, owner.email, 'migration', 8);
  },

  migrate_user(context, body) {
    const { store, now } = context;
    const deviceId = ownDeviceId(context, body);
    const code = body.text('MigrationCode');
    const owner = store.players.all().find(({ migration }) => matches(migration, code, now));
    check(owner, 'code_is_wrong').migration = null;
    store.releaseDevices(owner.id);
    store.openSession(deviceId, owner.id);
  },

  remove_device(context, body) {
    ownDeviceId(context, body);
    context.store.releaseDevices(context.player.id);
  },

  use_gift_code({ player }, body) {
    const code = body.text('Code').trim().toUpperCase();
    const gift = GIFT_CODES.get(code);
    if (!gift) return { status: GiftCodeStatus.wrong, gainedCurrency: null };
    check(!gift.expired, 'gift_code_is_expired');
    if (player.usedGiftCodes.includes(code)) return { status: GiftCodeStatus.used, gainedCurrency: null };
    player.usedGiftCodes.push(code);
    earn(player, { [gift.currency]: gift.amount });
    return { status: GiftCodeStatus.accepted, gainedCurrency: [[GIFT_CURRENCY_CODES[gift.currency], gift.amount]] };
  },
};
