// The menus that open at fields, trees, shelters and factories.
export default {
  use_last_crop: 'این آخرین %s توست و دیگر بذری برای کاشتن نمی‌ماند. باز هم %s ساخته شود؟',
};
