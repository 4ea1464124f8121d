/** A request the server turns down. It is answered with `{"msg": message}` and changes nothing. */
export class Refusal extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

/** Refuses the request unless `value` is truthy, and hands the value back. */
export function check(value, message, status = 400) {
  if (!value) throw new Refusal(message, status);
  return value;
}

const MAX_INT = 2 ** 31 - 1;
const MAX_LIST_LENGTH = 1000;

/** Checked access to the members of a request body; a missing or mistyped one refuses the request by its name. */
export function fields(body) {
  check(body === null || (typeof body === 'object' && !Array.isArray(body)), 'invalid_body');
  const read = (name, isValid) => {
    const value = body?.[name];
    check(isValid(value), `invalid_${name}`);
    return value;
  };
  const isList = (value, isElement) =>
    Array.isArray(value) && value.length <= MAX_LIST_LENGTH && value.every(isElement);

  return {
    has: (name) => body?.[name] !== undefined,
    number: (name) => read(name, Number.isFinite),
    int: (name, min = 0, max = MAX_INT) => read(name, (v) => Number.isInteger(v) && v >= min && v <= max),
    flag: (name) => read(name, (v) => typeof v === 'boolean'),
    text: (name, maxLength = 256) => read(name, (v) => typeof v === 'string' && v.length <= maxLength),
    object: (name) => fields(read(name, (v) => v !== undefined)),
    ints: (name) => read(name, (v) => isList(v, Number.isSafeInteger)),
    /** A list of rows of `width` whole numbers each. */
    rows: (name, width) =>
      read(name, (v) => isList(v, (row) => isList(row, Number.isSafeInteger) && row.length === width)),
  };
}
